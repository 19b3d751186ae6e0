// The colour properties that the theme's style sheet sets: the view keeps none of them, it
// hands each to the model (or the delegate) at once.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/TableDelegate.h"

// Forwards colour properties to the objects that paint with them. The macro writes one getter and
// setter pair for each colour field of the model; the text colour and the editor background are
// written out by hand because the delegate takes part in them. Without a model or delegate a
// getter returns an invalid QColor and a setter drops its value, so the target has to exist before
// a colour is set.
#define QUILLGRID_MODEL_COLOR(Getter, Setter, field)                                                           \
    QColor TableView::Getter() const { return m_model ? m_model->field : QColor(); }                          \
    void TableView::Setter(const QColor& color)                                                                \
    {                                                                                                          \
        if (m_model)                                                                                           \
            m_model->field = color;                                                                            \
    }

// The arguments are the getter, the setter and the model's field. The macro's body ends with the
// setter's closing brace, so these lines take no semicolon.
QUILLGRID_MODEL_COLOR(mainCellColor, setMainCellColor, mainCellColor)
QUILLGRID_MODEL_COLOR(selectedCellColor, setSelectedCellColor, selectedCellColor)
QUILLGRID_MODEL_COLOR(highlightedCellColor, setHighlightedCellColor, highlightedCellColor)
QUILLGRID_MODEL_COLOR(highlightedCellShade1Color, setHighlightedCellShade1Color, highlightedCellShade1Color)
QUILLGRID_MODEL_COLOR(highlightedCellShade2Color, setHighlightedCellShade2Color, highlightedCellShade2Color)
QUILLGRID_MODEL_COLOR(headerCellColor, setHeaderCellColor, headerCellColor)
QUILLGRID_MODEL_COLOR(headerCellShade1Color, setHeaderCellShade1Color, headerCellShade1Color)
QUILLGRID_MODEL_COLOR(headerCellShade2Color, setHeaderCellShade2Color, headerCellShade2Color)
QUILLGRID_MODEL_COLOR(cellColor, setCellColor, cellColor)
QUILLGRID_MODEL_COLOR(cellShade1Color, setCellShade1Color, cellShade1Color)
QUILLGRID_MODEL_COLOR(cellShade2Color, setCellShade2Color, cellShade2Color)
QUILLGRID_MODEL_COLOR(mainCellEmanationColor, setMainCellEmanationColor, mainCellEmanationColor)
QUILLGRID_MODEL_COLOR(highlightedCellTextColor, setHighlightedCellTextColor, highlightedCellTextColor)

#undef QUILLGRID_MODEL_COLOR

float TableView::mainCellEmanationAlpha() const { return m_model ? m_model->mainCellEmanationAlpha : 0.0f; }

// The value is stored as given, without clamping. Without a model the getter reports 0.
void TableView::setMainCellEmanationAlpha(float alpha)
{
    if (m_model)
        m_model->mainCellEmanationAlpha = alpha;
}

QColor TableView::textColor() const { return m_model ? m_model->textColor : QColor(); }

// Model and delegate each hold a copy of this colour, and each is set even when the other is
// absent. The getter reads the model's copy, so both must be changed together here.
void TableView::setTextColor(const QColor& color)
{
    if (m_model)
        m_model->textColor = color;
    if (TableDelegate* delegate = tableDelegate())
        delegate->setTextColor(color);
}

QColor TableView::editorBackgroundColor() const
{
    // This colour lives in the delegate alone; the model is not asked.
    const TableDelegate* delegate = tableDelegate();
    return delegate ? delegate->editorBackgroundColor() : QColor();
}

void TableView::setEditorBackgroundColor(const QColor& color)
{
    if (TableDelegate* delegate = tableDelegate())
        delegate->setEditorBackgroundColor(color);
}
