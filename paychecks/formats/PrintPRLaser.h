#pragma once
// The laser check format (also registered by name as PrintPRLaser); answers GLOBALRESPONSE.
namespace qal::paychecks {
int PrintPRLaser();
}
