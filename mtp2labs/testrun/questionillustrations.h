#pragma once
#include <QColor>
#include <QString>

class ChartSurface;
class QLabel;
class Timeline;

// The drawings that go with some test questions: still pictures on the test
// window's ChartImage and animated scenes on its ChartAnima, chosen by the
// question's picture or scene code.

// Still pictures. Routing label (135..138): two signalling points linked
// through a transit point, each link marked with its SLS, the points with
// their codes. Links to align (234..237): the links between two points, the
// one to align in red.
bool isRoutingPicture(int code);
bool isLinksPicture(int code);

// What a picture or scene shows, read out by a screen reader: built from
// the same tables that draw it, so it states what is drawn.
QString PictureDescription(int code);
QString SceneDescription(int code);
// The pictures as scripts, with their two random colours given.
void RoutingPicture(Timeline& chart, int code, QColor pen, QColor brush);
void LinksPicture(Timeline& chart, int code, QColor pen, QColor brush);
// Draw a picture afresh: its pen and brush colours are two draws of the
// program's random generator, the pen's first, so each drawing differs.
void DrawRoutingPicture(ChartSurface* ChartImage, int code);
void DrawLinksPicture(ChartSurface* ChartImage, int code);

// Scenes: the link scene of the error-correction methods, one pixel per
// 5 ms, a corrupted unit labelled "XX X". 338..347 show the preventive
// cyclic retransmission method, 422..433 and 438..452 the basic method.
bool isPcrScene(int code);
bool isBasicScene(int code);
// The empty scene and then the script of the code.
void QuestionScene(Timeline& chart, int code);
// Play the scene of the question on screen; when it has been drawn to its
// end, `text` goes into LabelVopros2. Until then the label keeps nothing of
// another question. A scene started anew (a replay, the next question)
// replaces the one still running, with its pending text.
void PlayPcrScene(ChartSurface* ChartAnima, QLabel* LabelVopros2, int code, const QString& text);
void PlayBasicScene(ChartSurface* ChartAnima, QLabel* LabelVopros2, int code, const QString& text);
