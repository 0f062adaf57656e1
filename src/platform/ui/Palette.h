#pragma once
#include <QColor>
#include <QObject>

/// One colour of the palette: a constant property for the templates and a function for what C++ draws.
#define PALETTE_COLOUR(name, argb)                                                                                     \
    Q_PROPERTY(QColor name READ name CONSTANT)                                                                         \
                                                                                                                       \
public:                                                                                                                \
    static QColor name() {                                                                                             \
        return QColor::fromRgba(argb);                                                                                 \
    }                                                                                                                  \
                                                                                                                       \
private:

/// Every colour of the app, set here once. The templates' `Theme` is a Palette with the sizes and durations added;
/// what C++ paints itself (icons made into pictures, the window behind the scene) takes the same colours from here.
class Palette : public QObject {
    Q_OBJECT
    PALETTE_COLOUR(background, 0xff0d1424)
    PALETTE_COLOUR(surface, 0xff16213a)
    PALETTE_COLOUR(sunken, 0xff111b30)
    PALETTE_COLOUR(raised, 0xff21304f)
    PALETTE_COLOUR(raisedPressed, 0xff2b3d63)
    PALETTE_COLOUR(outline, 0xff33456b)
    PALETTE_COLOUR(ink, 0xffeef2f9)
    PALETTE_COLOUR(inkMuted, 0xffa8b5cc)
    PALETTE_COLOUR(inkFaint, 0xff6f7f9c)
    PALETTE_COLOUR(accent, 0xfff4a23c)
    PALETTE_COLOUR(accentPressed, 0xffd98a26)
    PALETTE_COLOUR(inkOnAccent, 0xff1b1206)
    PALETTE_COLOUR(danger, 0xffe5534b)
    PALETTE_COLOUR(focus, 0xff8fb8ff)
    PALETTE_COLOUR(dim, 0xb3050a14)

public:
    using QObject::QObject;
};

#undef PALETTE_COLOUR
