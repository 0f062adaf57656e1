import QtQuick
import Quillmere

// A text label: `tag` shows the translation of a tag, `text` a text as it is (always as plain text).
AutoTranslateLabel {
    id: label

    property alias color: glyphs.color
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias wrapMode: glyphs.wrapMode
    property alias elide: glyphs.elide
    property alias maximumLineCount: glyphs.maximumLineCount
    property alias lineHeight: glyphs.lineHeight
    property int minimumSize: 12
    // A wrapped text takes the width that shares its words fairly between the lines it needs, so that no word is left
    // alone on the last one, and keeps katakana words whole. For short texts: captions, tabs, cards and titles.
    property bool balanced: false

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight
    fontSize: Theme.body

    Text {
        id: glyphs

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: label.balanced ? label.balancedWidth(text, font, label.width, wrapMode, maximumLineCount) : label.width
        x: horizontalAlignment === Text.AlignHCenter ? (label.width - width) / 2 : horizontalAlignment === Text.AlignRight ? label.width - width : 0
        text: label.balanced ? label.keepWordsWhole(label.shownText) : label.shownText
        textFormat: Text.PlainText
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Math.min(label.fontSize, label.maxFontSize > 0 ? label.maxFontSize : label.fontSize, label.scriptMaxFontSize > 0 ? label.scriptMaxFontSize : label.fontSize)
        font.bold: label.bold
        fontSizeMode: label.bestFit ? Text.Fit : Text.FixedSize
        minimumPixelSize: label.minimumSize
        verticalAlignment: Text.AlignVCenter
        elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
        Accessible.role: Accessible.StaticText
        Accessible.name: label.shownText
    }
}
