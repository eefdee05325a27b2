#pragma once
// Utah's "Single" and "Married" state tax tables once lost their ids (0). The employee list
// gives them back the numbers Utah employees still refer to; a number another table holds
// meanwhile is not taken twice: the table gets a new one from the file's numbering instead.
// Once the tables have ids it changes nothing.
namespace qal::employees {

// Answers the number of tables written.
int RepairUtahTables();

}  // namespace qal::employees
