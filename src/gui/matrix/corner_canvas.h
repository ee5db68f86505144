#pragma once

#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "core/matrix/layout_geometry.h"

namespace kuv {

// The top-left corner of the House: two diagonals and the captions of the technical
// requirements, the customer requirements and the correlation.
class CornerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CornerCanvas(QWidget* parent = nullptr);

    void applyGeometry(const CornerGeometry& geometry);
    void setColors(const QColor& background, const QColor& line, const QColor& text);
    void setCaptions(const QString& technical, const QString& customer,
                     const QString& correlation);
    void setCaptionFont(const QFont& font);
    // The captions that are not drawn whole (none, unless the corner is far too small).
    QStringList unfitCaptions() const;

    QLabel* technicalCaption() const { return m_technical; }
    QLabel* customerCaption() const { return m_customer; }
    QLabel* correlationCaption() const { return m_correlation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitCaptions();

    CornerGeometry m_geometry;
    QColor m_background;
    QColor m_line;
    QLabel* m_technical;
    QLabel* m_customer;
    QLabel* m_correlation;
    QFont m_captionFont;
};

}  // namespace kuv
