#!/usr/bin/env bash
# Fails when a file includes a layer above its own: Qt Widgets outside src/ui,
# Qt Gui (or Qt Print Support) inside src/core, or a room of src/core above its own room.
set -u
root="${1:-.}"
cd "$root" || exit 2
widgets='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](QtWidgets/|Q(Widget|Dialog|MainWindow|Application|PushButton|Label|LineEdit|TableWidget|TableView|TreeView|ListWidget|ComboBox|CheckBox|MessageBox|ToolBar|MenuBar|Menu|StatusBar|SystemTrayIcon|TabWidget|TextEdit|PlainTextEdit|ProgressBar|Layout|[HV]BoxLayout|GridLayout|FormLayout|SpinBox|DoubleSpinBox|DateEdit|DateTimeEdit|GroupBox|Frame|ScrollArea|Splitter|HeaderView|AbstractItemView|StyledItemDelegate|FileDialog|RadioButton|ToolButton|Action|ActionGroup|SizePolicy|Shortcut|DialogButtonBox|StackedWidget|Slider|LCDNumber|ButtonGroup|Style|StyleOption|GraphicsView|GraphicsScene)[>"])'
gui='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](QtGui/|QtPrintSupport/|Q(Painter|Image|Pixmap|Color|Font|FontMetrics|FontDatabase|Pen|Brush|Icon|GuiApplication|PdfWriter|Printer|PrinterInfo|PageLayout|PagedPaintDevice|Polygon|PolygonF|PainterPath|Transform|LinearGradient|RadialGradient|Gradient|Palette|Bitmap|Region|Desktop[Ss]ervices|Screen|Window|Cursor|KeySequence|TextDocument|StandardItemModel|Validator|IntValidator|DoubleValidator|RegularExpressionValidator|Picture|ImageReader|ImageWriter|Movie|OpenGL[A-Za-z]*)[>"])'
status=0
hits=$(grep -rEn "$widgets" --include='*.h' --include='*.cpp' src tests bench 2>/dev/null | grep -v '^src/ui/' | grep -v '^tests/ui/' | grep -v '^tests/support/test_main.cpp' | grep -v '^bench/')
if [ -n "$hits" ]; then
  echo "Qt Widgets used outside the windows layer:"; echo "$hits"; status=1
fi
hits=$(grep -rEn "$gui" --include='*.h' --include='*.cpp' src/core 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt Gui used in the logic layer:"; echo "$hits"; status=1
fi
if grep -rEn "$widgets" --include='*.h' --include='*.cpp' src/cli >/dev/null 2>&1; then
  echo "tork-tool must not use Qt Widgets"; status=1
fi
# The rooms of src/core from the bottom up; a room may include its own files and those of the
# rooms below it. Each room's README.md says what it holds.
core_rooms=(app device storage records measure delivered analysis protocols exchange)
rank_of() {
  local i
  for i in "${!core_rooms[@]}"; do [ "${core_rooms[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
for dir in src/core/*/; do
  room=$(basename "$dir")
  rank=$(rank_of "$room")
  if [ "$rank" -lt 0 ]; then
    echo "src/core/$room is not in the order of the rooms in tools/check-layers.sh"; status=1; continue
  fi
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    other=$(printf '%s\n' "$hit" | sed -E 's#.*"core/([a-z]+)/.*#\1#')
    other_rank=$(rank_of "$other")
    if [ "$other_rank" -lt 0 ] || [ "$other_rank" -gt "$rank" ]; then
      echo "src/core/$room includes a room above it ($other): $hit"; status=1
    fi
  done < <(grep -rEn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"core/[a-z]+/' --include='*.h' --include='*.cpp' "$dir" 2>/dev/null)
done
exit $status
