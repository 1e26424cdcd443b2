#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QImage>

#include "window/DialogTemplate.h"
#include "window/MenuResource.h"
#include "window/OneShotTimer.h"
#include "window/TextRecord.h"
#include "window/UserPrompt.h"
#include "window/Window.h"
#include "window/WindowHost.h"

class QDialog;
class QObject;
class QPagedPaintDevice;

// What the program gives the window layer: its menus, dialogs and icon.
struct Resources {
  MenuLookup menus = nullptr;
  DialogLookup dialogs = nullptr;
  QIcon icon;
};

// A modal dialog as open: its caption and the texts it shows.
struct OpenDialog {
  std::string name;
  std::string caption;
  std::vector<TextRecord> texts;
};

// Owns the windows. Interactive mode shows real windows and runs modal
// dialogs; headless mode (render, tests) keeps every window off screen, paints
// on demand and leaves a dialog open until PressOk.
class Application : public WindowHost {
 public:
  enum class Mode { Interactive, Headless };

  explicit Application(Resources resources, Mode mode = Mode::Headless);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Mode GetMode() const { return mode_; }

  // Creates the window's frame, shows it over the windows below, gives it the
  // focus and invalidates it whole. The first window opened is the main window.
  Window& Open(std::unique_ptr<Window> window);
  // Runs the window's destroy handling and takes it off the screen; the object
  // goes once the handler that closed it has returned. Closing the main window
  // ends the program.
  void Close(Window& window) override;

  Window* MainWindow() const;
  // Bottom to top: 0 the main window, 1 the first-level view, 2 the second-level view.
  const std::vector<Window*>& Stack() const { return stack_; }
  Window* Top() const { return stack_.empty() ? nullptr : stack_.back(); }
  Window* Focus() const { return focus_; }
  void SetFocus(Window* window) override { focus_ = window; }

  // A command sent to the main window: handled by the window with the focus,
  // or the nearest parent whose table has it, before this returns.
  void SendCommand(int command);

  // Runs every pending paint now, bottom to top.
  void ProcessPaints();

  // A modal dialog from a dialog template, parented to `parent`. Interactive:
  // returns when "OK" is pressed. Headless: returns at once, the dialog stays
  // open until PressOk.
  void ShowDialog(std::string_view templateName, Window& parent);
  // A dialog of the program's own widgets, modal over `parent` in the same way:
  // interactive, returns when it closes; headless, it stays open, shown off
  // screen so that it takes keys, until PressOk or its own closing.
  void ShowDialog(std::unique_ptr<QDialog> dialog, Window& parent);
  const std::optional<OpenDialog>& Dialog() const { return dialog_; }
  // The widget of the open dialog (headless), or nullptr.
  QDialog* OpenDialogWidget() const { return dialog_ ? dialogWidget_.get() : nullptr; }
  bool PressOk();
  // A key for the open dialog (headless): Esc, Enter and Space press its "OK".
  bool DialogKey(int key);
  // The open dialog as shown (headless).
  QImage GrabDialog() const;

  // A standard dialog: a file to open or save, a question or a message, parented to
  // `parent`. Interactive: asks at once and hands the answer to `reply`. Headless: the
  // prompt waits, and AnswerPrompt replies; a reply may ask again.
  void Ask(const UserPrompt& prompt, Window& parent, PromptReply reply);
  const std::optional<UserPrompt>& PendingPrompt() const { return prompt_; }
  bool AnswerPrompt(const PromptAnswer& answer);

  bool QuitRequested() const { return quitRequested_; }

  // Brings the top window to the front, as when the user switches to the program.
  void BringToFront();

  // The pause after which a key typed after another no longer continues it.
  static constexpr int KeyPauseMs = 1000;
  OneShotTimer& KeyPause() { return keyPause_; }

  // A printer the user picks: Qt's print dialog on screen, from the printing
  // plugin loaded on first use (a warning naming the files looked for when it
  // cannot be loaded); headless a file dialog for a PDF file (proposed as
  // `proposedPdf`), answered as any prompt. `print` runs only once a printer was picked.
  void AskPrinter(Window& parent, const std::string& proposedPdf,
                  std::function<void(QPagedPaintDevice& printer)> print);

  // The system font: 16 pixels high, loaded from a file so every machine draws the same.
  const QFont& SystemFont() const;
  int SystemFontHeight() const;
  const QIcon& Icon() const override { return resources_.icon; }
  const MenuResource* FindMenu(std::string_view name) const override;

  // Windows closed but not yet destroyed go here; freed by ProcessPaints and the event loop.
  void DestroyClosed();

 private:
  Resources resources_;
  Mode mode_;
  std::vector<std::unique_ptr<Window>> owned_;
  std::vector<Window*> stack_;
  std::vector<std::unique_ptr<Window>> closed_;
  Window* focus_ = nullptr;
  std::optional<OpenDialog> dialog_;
  std::unique_ptr<QDialog> dialogWidget_;
  std::optional<UserPrompt> prompt_;
  PromptReply reply_;
  // A dialog that closed itself, kept until no handler of it can still be running.
  std::unique_ptr<QDialog> finishedDialog_;
  bool quitRequested_ = false;
  OneShotTimer keyPause_;
  // Receives the queued calls of the event loop; they die with it.
  std::unique_ptr<QObject> context_;
};
