#pragma once
#include <QColor>

// The named colours of the original windows, by their platform names.
namespace lab::col {
inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{0x80, 0, 0};
inline const QColor clGreen{0, 0x80, 0};
inline const QColor clOlive{0x80, 0x80, 0};
inline const QColor clNavy{0, 0, 0x80};
inline const QColor clPurple{0x80, 0, 0x80};
inline const QColor clTeal{0, 0x80, 0x80};
inline const QColor clGray{0x80, 0x80, 0x80};
inline const QColor clSilver{0xC0, 0xC0, 0xC0};
inline const QColor clRed{0xFF, 0, 0};
inline const QColor clLime{0, 0xFF, 0};
inline const QColor clYellow{0xFF, 0xFF, 0};
inline const QColor clBlue{0, 0, 0xFF};
inline const QColor clFuchsia{0xFF, 0, 0xFF};
inline const QColor clAqua{0, 0xFF, 0xFF};
inline const QColor clWhite{0xFF, 0xFF, 0xFF};
inline const QColor clMoneyGreen{0xC0, 0xDC, 0xC0};
inline const QColor clSkyBlue{0xA6, 0xCA, 0xF0};
inline const QColor clCream{0xFF, 0xFB, 0xF0};
inline const QColor clMedGray{0xA0, 0xA0, 0xA4};
inline const QColor clBtnFace{0xD4, 0xD0, 0xC8};
inline const QColor clBtnShadow{0x80, 0x80, 0x80};
inline const QColor clBtnHighlight{0xFF, 0xFF, 0xFF};
inline const QColor clWindow{0xFF, 0xFF, 0xFF};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clInfoBk{0xFF, 0xFF, 0xE1};
inline const QColor clGradientActiveCaption{0xA6, 0xCA, 0xF0};
} // namespace lab::col
