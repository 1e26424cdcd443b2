#pragma once

#include <QString>

#include <set>

// A ticket's numbers as typed in a line and picked on a NumberPad: the words
// taken apart as ReadTicket takes them (blanks, commas and semicolons, and a
// dash between two numbers).
namespace TypedTicket {

// The typed text with `number` taken out where it stands and added at the end
// otherwise, the words joined by `separator`. Whatever else the text holds stays
// as typed, mistakes included.
QString Toggled(const QString& typed, int number, const QString& separator);

// The numbers of 1..highest the text holds, for the pad to show as picked.
std::set<int> Picked(const QString& typed, int highest);

}  // namespace TypedTicket
