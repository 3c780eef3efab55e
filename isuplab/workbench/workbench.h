#pragma once
// "Разбор сообщения": any ISUP message taken apart the way the coding example
// takes apart its IAM. The student pastes a signal unit in hex or opens a
// capture file and picks a unit; the decoder (isupcodec) explains it octet by
// octet, and a small form builds a message from chosen values. Parameters
// the course explains link to their reference pages.
#include "formkit.h"
#include "isupcodec.h"

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;
class QUrl;

class IsupWorkbench : public LabForm {
    Q_OBJECT
public:
    explicit IsupWorkbench(QWidget* parent = nullptr);

    // What a link to a reference page does (its Tag, as the theory's pages
    // are numbered). Theory section two opens its own page; without an
    // opener the links open a window of theory section two on that page.
    std::function<void(int)> openReferencePage;

    QLabel* LabelTitle = nullptr;
    QPlainTextEdit* EditHex = nullptr;
    QComboBox* ComboStart = nullptr;
    QPushButton* ButtonDecode = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonExample = nullptr;
    QListWidget* ListUnits = nullptr;
    QGroupBox* GroupBuild = nullptr;
    QComboBox* ComboType = nullptr;
    QSpinBox* EditCic = nullptr;
    QSpinBox* EditDpc = nullptr;
    QSpinBox* EditOpc = nullptr;
    QLabel* LabelValue = nullptr;
    QLineEdit* EditValue = nullptr;
    QLabel* LabelCalling = nullptr;
    QLineEdit* EditCalling = nullptr;
    QPushButton* ButtonBuild = nullptr;
    QTextBrowser* BrowserResult = nullptr;
    QPushButton* ButtonClose = nullptr;

    // Handlers.
    void ButtonDecodeClick();
    void ButtonOpenClick();
    void ButtonExampleClick();
    void ButtonBuildClick();
    void ComboTypeChange();
    void ListUnitsChange();
    void BrowserResultLink(const QUrl& url);

    // Reads a capture file into the list of units; false (and the reason in
    // the result pane) when it can't be read.
    bool openCapture(const QString& path);
    // The message the form describes.
    isup::Message formMessage() const;
    // What the result pane shows now.
    const isup::Decoded& shown() const { return m_shown; }

private:
    void showDecoded(const isup::Decoded& d);
    void showError(const QString& text);

    std::vector<isup::Octets> m_units;      // of the capture opened
    std::vector<isup::Start> m_starts;
    isup::Decoded m_shown;
};

// The decoded unit as the result pane's HTML: octets in coloured groups,
// notes and faults, then the decoding table row by row.
QString workbenchHtml(const isup::Decoded& d);
