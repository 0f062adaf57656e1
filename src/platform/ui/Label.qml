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

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight
    fontSize: Theme.body

    Text {
        id: glyphs

        anchors.fill: parent
        text: label.shownText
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
