#pragma once

#include <QJsonObject>

#include "app/ReportJson.h"

// `drawlens report tickets`: every ticket of the store with what each drawing
// it was played for did: {"Tickets": [{"Id", "Name", "Numbers", "Bonus", "From",
// "Drawings" (null for every drawing on), "Results": [{"Date", "Matches", "Bonus"}]}]}.
QJsonObject TicketsReport(const ReportInput& input);
