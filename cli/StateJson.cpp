#include "cli/StateJson.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonValue>
#include <QMimeData>

#include "app/AnalyzerApp.h"
#include "cli/DialogWidgetsJson.h"
#include "window/DialogWidget.h"
#include "window/Keys.h"
#include "window/Window.h"

namespace {

QJsonArray ColorJson(const Color& c) {
  return {c.r, c.g, c.b};
}

QJsonArray TextsJson(const std::vector<TextRecord>& texts) {
  QJsonArray out;
  for (const TextRecord& t : texts)
    out.append(QJsonObject{{"x", t.x},
                           {"y", t.y},
                           {"text", QString::fromStdString(t.text)},
                           {"color", ColorJson(t.color)}});
  return out;
}

QJsonArray MenuJson(const std::vector<MenuItem>& items) {
  QJsonArray out;
  for (const MenuItem& item : items) {
    QJsonObject json{
        {"text", QString::fromStdString(item.text)},
        {"command", item.command == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(item.command)},
        {"enabled", item.enabled},
        {"items", MenuJson(item.items)}};
    if (item.checkable) json["checked"] = item.checked;
    out.append(json);
  }
  return out;
}

QJsonObject WindowJson(const Window& window) {
  QJsonArray controls;
  for (const ButtonInfo& b : window.Buttons())
    controls.append(QJsonObject{{"id", b.id},
                                {"text", QString::fromStdString(b.text)},
                                {"x", b.x},
                                {"y", b.y},
                                {"width", b.width},
                                {"height", b.height}});
  const std::optional<int> focus = window.FocusedButton();
  QJsonObject json{
      {"title", QString::fromStdString(window.Title())},
      {"controls", controls},
      {"menu", MenuJson(window.GetMenu().Popups())},
      {"focus", focus ? QJsonValue(*focus) : QJsonValue(QJsonValue::Null)},
      {"accessibleDescription", QString::fromStdString(window.AccessibleDescription())}};
  const std::vector<ContextMenuEntry> items = window.ContextMenuItems();
  if (items.empty()) return json;
  QJsonArray contextMenu;
  for (const ContextMenuEntry& item : items)
    contextMenu.append(QJsonObject{
        {"text", QString::fromStdString(item.text)},
        {"command", item.command},
        {"enabled", item.enabled},
        {"items", QJsonArray()},
        {"shortcut", item.shortcut == 0
                         ? QJsonValue(QJsonValue::Null)
                         : QJsonValue(QString::fromStdString(KeyName(item.shortcut)))}});
  json["contextMenu"] = contextMenu;
  const std::optional<Point> openAt = window.ContextMenuOpenAt();
  json["contextMenuOpenAt"] =
      openAt ? QJsonValue(QJsonArray{openAt->x, openAt->y}) : QJsonValue(QJsonValue::Null);
  return json;
}

// What the program put on the clipboard, or null before it copied anything.
QJsonValue ClipboardJson() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || (!data->hasText() && !data->hasImage())) return QJsonValue::Null;
  const QImage image = QGuiApplication::clipboard()->image();
  return QJsonObject{{"text", data->hasText() ? data->text() : QString()},
                     {"imageWidth", image.width()},
                     {"imageHeight", image.height()}};
}

template <typename Array>
QJsonArray NumbersJson(const Array& numbers) {
  QJsonArray out;
  for (auto n : numbers) out.append(static_cast<int>(n));
  return out;
}

}  // namespace

QJsonObject StateJson(const AnalyzerApp& app) {
  const AppState& s = app.State();
  QJsonArray windows;
  for (const Window* window : app.Stack()) windows.append(WindowJson(*window));
  QJsonValue dialog(QJsonValue::Null);
  if (const std::optional<OpenDialog>& open = app.Dialog()) {
    QJsonObject shown{{"caption", QString::fromStdString(open->caption)},
                      {"texts", TextsJson(open->texts)}};
    // A dialog of the program's own widgets also says what each of them shows.
    const QDialog* widget = app.OpenDialogWidget();
    if (widget != nullptr && dynamic_cast<const DialogWidget*>(widget) == nullptr) {
      shown["name"] = QString::fromStdString(open->name);
      shown["widgets"] = DialogWidgetsJson(*widget);
      const QWidget* focus = widget->focusWidget();
      shown["focus"] = focus != nullptr ? QJsonValue(focus->objectName()) : QJsonValue();
    }
    dialog = shown;
  }
  QJsonValue prompt(QJsonValue::Null);
  if (const std::optional<UserPrompt>& asked = app.PendingPrompt()) {
    constexpr const char* kinds[] = {"open-file", "save-file", "question", "message", "warning"};
    QJsonArray choices;
    for (const std::string& choice : asked->choices) choices.append(QString::fromStdString(choice));
    prompt = QJsonObject{{"kind", kinds[static_cast<int>(asked->kind)]},
                         {"caption", QString::fromStdString(asked->caption)},
                         {"text", QString::fromStdString(asked->text)},
                         {"details", QString::fromStdString(asked->details)},
                         {"choices", choices}};
  }
  return QJsonObject{
      {"ViewState", s.ViewState},
      {"TestedNumber", s.TestedNumber},
      {"WindowChoice", s.WindowChoice},
      {"SelectedDraw", s.Selection.SelectedDraw},
      {"SelectedRow", s.Selection.SelectedRow},
      {"EntryDrawCount", s.Selection.EntryDrawCount},
      {"EntrySlots", NumbersJson(s.EntrySlots.Numbers())},
      {"RandomSet", NumbersJson(s.RandomSet)},
      {"DrawCount", s.History.DrawCount},
      {"windows", windows},
      {"texts", app.Top() ? TextsJson(app.Top()->Texts()) : QJsonArray()},
      {"dialog", dialog},
      {"prompt", prompt},
      {"clipboard", ClipboardJson()},
  };
}
