#pragma once
#include <QDialog>
#include <QImage>
#include <QPair>
#include <QVector>

class FcButtonGroup;
class FcImageBtn;
class FcShapeBtn;
class FcStatusBar;
class LabPanel;
class PictureBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedWidget;

namespace lab {
// A picture compiled into the program (":/pictures/..." or a full resource
// name ":/<folder>/pictures/..."), drawn at `size` when one is given (SVG
// drawings rendered, other pictures scaled to it).
QImage picture(const QString& path, QSize size = QSize());
// A long text compiled into the program (":/theory/texts/..." or a full
// resource name), UTF-8.
QString contentText(const QString& path);
} // namespace lab

// The frame both theory windows are built on: hidden-tab pages on the left,
// the page-step arrows (or "Назад" on a detail page), the command column,
// the clock strip and the confirmation panel. The pages themselves are added
// by the two windows.
class TheoryFrame : public QDialog {
    Q_OBJECT
public:
    QStackedWidget* PageControl1 = nullptr;
    FcButtonGroup* fcButtonGroup1 = nullptr;
    FcImageBtn* fcButtonGroup1fcImageBtn1 = nullptr;
    FcImageBtn* fcButtonGroup1fcImageBtn2 = nullptr;
    FcImageBtn* fcImageBtn1 = nullptr;
    FcButtonGroup* fcButtonGroup3 = nullptr;
    FcShapeBtn* fcButtonGroup3fcShapeBtn1 = nullptr;
    FcShapeBtn* fcButtonGroup3fcShapeBtn2 = nullptr;   // section two only
    FcShapeBtn* fcButtonGroup3fcShapeBtn3 = nullptr;
    FcShapeBtn* fcButtonGroup3fcShapeBtn4 = nullptr;
    FcStatusBar* fcStatusBar1 = nullptr;
    LabPanel* Panel8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The current main page (1 to 3) and whether the panel asks about
    // leaving the program.
    int PageNo = 1;
    bool ExitRequested = false;

    static const QString AskReady;   // " Вы готовы к опросу ?"
    static const QString AskLeave;   // " Вы действительно хотите выйти ?"

    // "TabSheet" + n among the window's pages (null if there is none).
    QWidget* page(int n) const;
    QWidget* page(const QString& name) const;
    QWidget* currentPage() const;
    void openPage(int n);
    void openPage(QWidget* p);
    // Opens a detail page: the arrows give way to "Назад"; PageNo stays.
    void enterDetailPage(int n);
    void enterDetailPage(QWidget* p);

    // Handlers of the frame.
    void fcButtonGroup1fcImageBtn1Click();   // next main page
    void fcButtonGroup1fcImageBtn2Click();   // previous main page
    virtual void fcImageBtn1Click();         // "Назад"
    void fcButtonGroup3fcShapeBtn4Click();   // "Помощь"
    void fcButtonGroup3fcShapeBtn1Click();   // "Перейти к вопросам"
    void fcButtonGroup3fcShapeBtn3Click();   // "Выйти из программы"
    void Button2Click();                     // "Нет"
    virtual void Button1Click();             // "Да"

protected:
    struct Setup {
        QString caption;          // window caption, never shown
        QPoint panel8At;          // place of the confirmation panel
        bool codingExample;       // the column has " Пример кодирования"
        QString helpPage;         // name of the help page
    };
    TheoryFrame(const Setup& setup, QWidget* parent);

    // Tiled background of a page, optionally adjusted (-100..100 each).
    struct Background {
        QString picture;
        int contrast = 0;
        int lightness = 0;
    };
    QWidget* addPage(const QString& name, const Background& bg);
    // The page's header bar: the section and title on a silver raised bar.
    LabPanel* addHeader(QWidget* page, const QString& caption, const QColor& color);
    // A word-wrapped transparent text.
    QLabel* addText(QWidget* parent, const char* name, const QRect& r, const QString& text,
                    const QColor& color, const QFont& font);
    // A picture at its own size.
    PictureBox* addImage(QWidget* parent, const char* name, const QRect& r, const QString& picture);
    // The help page: a raised frame on a small tile with the help text in it.
    QWidget* addHelpPage(int frameWidth, const QString& text);

    // A tall picture under a vertical scroll bar, with the controls that lie
    // over it. On every change of the position p the picture's top becomes
    // -k * p and each overlay's top the picture's top plus its offset.
    struct ScrolledPicture {
        QScrollBar* bar;
        QWidget* picture;
        int k;
        QVector<QPair<QWidget*, int>> overlays;
    };
    static void scrollPicture(const ScrolledPicture& s, int position);
    QScrollBar* addScrollBar(QWidget* parent, const char* name, const QRect& r, int small, int large);

    // Step 1 of every opening: first main page, no pending request.
    virtual void startShowing();
    // Whether closing this window ends the whole program.
    virtual bool leavesProgramOnClose() const { return ExitRequested; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;   // the window's closing handler
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildColumn(const Setup& setup);
    void buildPanel8(QPoint at);
    void ask(bool leave);
    QString m_helpPage;
};
