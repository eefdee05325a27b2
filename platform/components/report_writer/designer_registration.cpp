// The designer's entry in the procedure table (filled in with the designer window).
