#pragma once

#include <QProxyStyle>

namespace kelvor {

// The application's style, except that keyboard letters (the "H" of
// "&Help") are underlined only while Alt is held, so captions look as they
// always did until a keyboard player asks for the letters.
class MnemonicStyle : public QProxyStyle {
  public:
    // `widget` takes this style and is repainted when Alt goes down or up.
    explicit MnemonicStyle(QWidget* widget);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widget_;
    bool altHeld_ = false;
};

} // namespace kelvor
