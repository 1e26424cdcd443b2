#pragma once

class QIcon;

// The program's icon in the usual sizes, one for the whole process and shared
// by every window. Its files are decoded when a picture of it is first wanted,
// so a run that shows no window frame never decodes them.
const QIcon& ProgramIcon();
