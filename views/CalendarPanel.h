#pragma once

class AnalyzerWindow;
class DeviceContext;

// The fixed part of a select-date view's calendar panel (frames, grid lines,
// weekday heads and the prompt of the current ViewState), then the date panel.
void PaintCalendarFrame(AnalyzerWindow& view, DeviceContext& dc);

// The date panel of the selected draw, drawn straight on the view's window
// over the previous one: date, month grid and five numbers. Leaves
// SelectedDateText and ChartEndText for the second-level views.
void PaintDatePanel(AnalyzerWindow& view);
