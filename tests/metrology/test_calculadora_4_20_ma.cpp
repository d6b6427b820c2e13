// The 4–20 mA calculator window on virtual time.
#include "ambiente_de_teste.h"
#include "kit/janelas.h"
#include "metrology/calculadora_4_20_ma_ux.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace termovix;

// Drives the calculator window through its widgets and checks what the user would see: the
// converted value, the rewritten entry, the error line, the copy button and how it closes. QtTest
// runs init and cleanup around every test function and every data row, so each case starts with a
// new environment and a new window spanning 0 to 10 bar. Most cases enter a current through
// digitar and then read the widgets back. Messages that expire are tested by advancing the
// environment's clock, without real waiting.
class TestCalculadora4a20 : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::AmbienteDeTeste> amb_;
    // Becomes null when the window is destroyed, which is how the closing tests detect it and why
    // cleanup can still delete through it afterwards.
    QPointer<Calculadora_4_20_ma_ux> janela_;

    void digitar(const QString& texto)
    {
        // keyClicks adds to what is already there, and for an empty string it sends nothing, so
        // the "vazio" row depends on this clear.
        janela_->entrada()->clear();
        QTest::keyClicks(janela_->entrada(), texto);
        QTest::keyClick(janela_->entrada(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        amb_ = std::make_unique<teste::AmbienteDeTeste>();
        janela_ = new Calculadora_4_20_ma_ux(*amb_, "0", "10", "bar", 2);
        abrir_janela(janela_, nullptr);
    }

    void cleanup()
    {
        // The window was built with a reference to the environment, so it has to go first.
        delete janela_;
        amb_.reset();
    }

    void abertura()
    {
        QCOMPARE(janela_->windowTitle(), QStringLiteral("Calculadora 4-20mA"));
        QVERIFY(janela_->isModal());
        QCOMPARE(janela_->campo_4ma()->text(), QStringLiteral("0"));
        QCOMPARE(janela_->campo_20ma()->text(), QStringLiteral("10"));
        QVERIFY(janela_->campo_4ma()->isReadOnly() && janela_->convertido()->isReadOnly());
        QCOMPARE(janela_->rotulo_convertido()->text(), QStringLiteral("Valor convertido em bar"));
        QVERIFY(!janela_->botao_copiar()->isEnabled());
        QCOMPARE(janela_->botao_fechar()->text(), QStringLiteral("Fechar (Esc)"));
    }

    void converte_data()
    {
        QTest::addColumn<QString>("corrente");
        QTest::addColumn<QString>("reescrita");
        QTest::addColumn<QString>("valor");
        // With 0 to 10 bar over 4 to 20 mA, 12 mA gives (12 - 4) / 16 * 10 = 5.00, and 7,2 mA
        // gives 3.2 / 16 * 10 = 2.00.
        QTest::newRow("meio da faixa") << "12"
                                       << "12.0000"
                                       << "5.00";
        QTest::newRow("4 mA") << "4"
                              << "4.0000"
                              << "0.00";
        QTest::newRow("20 mA") << "20"
                               << "20.0000"
                               << "10.00";
        QTest::newRow("vírgula") << "7,2"
                                 << "7.2000"
                                 << "2.00";
    }

    void converte()
    {
        QFETCH(QString, corrente);
        QFETCH(QString, reescrita);
        QFETCH(QString, valor);
        digitar(corrente);
        QCOMPARE(janela_->convertido()->text(), valor);
        QCOMPARE(janela_->entrada()->text(), reescrita);
        // The whole entry stays selected with the cursor at its end, so the next key typed
        // replaces it.
        QCOMPARE(janela_->entrada()->selectedText(), reescrita);
        QCOMPARE(janela_->entrada()->cursorPosition(), reescrita.size());
        QVERIFY(janela_->botao_copiar()->isEnabled());
        QVERIFY(janela_->linha_erro()->text().isEmpty());
    }

    void recusa_data()
    {
        QTest::addColumn<QString>("corrente");
        QTest::addColumn<QString>("mensagem");
        // Just outside the limits; converte_data shows that 4 and 20 themselves are accepted.
        QTest::newRow("abaixo de 4") << "3,99"
                                     << "Valor informado está fora do range de 4-20mA";
        QTest::newRow("acima de 20") << "20,01"
                                     << "Valor informado está fora do range de 4-20mA";
        QTest::newRow("não numérico") << "12a"
                                      << "Informe apenas números e um separador decimal";
        QTest::newRow("vazio") << ""
                               << "Informe apenas números e um separador decimal";
    }

    void recusa()
    {
        QFETCH(QString, corrente);
        QFETCH(QString, mensagem);
        // A valid conversion first, so that the emptied result and the disabled copy button are
        // changes caused by the refusal, not the initial state.
        digitar("12");
        QVERIFY(janela_->botao_copiar()->isEnabled());
        digitar(corrente);
        QCOMPARE(janela_->linha_erro()->text(), QStringLiteral("\u26A0 ") + mensagem);
        QVERIFY(janela_->convertido()->text().isEmpty());
        QVERIFY(!janela_->botao_copiar()->isEnabled());
        QCOMPARE(janela_->entrada()->selectedText(), corrente);
        // The two steps pin the expiry: the message is still there at 1999 and gone at 2000.
        amb_->tempo.avancar(1999);
        QVERIFY(!janela_->linha_erro()->text().isEmpty());
        amb_->tempo.avancar(1);
        QVERIFY(janela_->linha_erro()->text().isEmpty());
    }

    void valores_do_processo_ilegiveis()
    {
        // The current 12 is valid, so the error can only come from the upper process value, "dez".
        auto* outra = new Calculadora_4_20_ma_ux(*amb_, "0", "dez", "bar", 2);
        abrir_janela(outra, nullptr);
        outra->entrada()->setText("12");
        QTest::mouseClick(outra->botao_calcular(), Qt::LeftButton);
        QCOMPARE(outra->linha_erro()->text(),
            QStringLiteral("\u26A0 Informe apenas números e um separador decimal"));
        delete outra;
    }

    void copia()
    {
        digitar("12");
        // The clipboard outlives the window; a known text rules out a match left by something
        // else.
        QGuiApplication::clipboard()->setText("antes");
        QTest::mouseClick(janela_->botao_copiar(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5.00"));
        QCOMPARE(janela_->botao_copiar()->text(), QStringLiteral("\u2713 Copiar"));
        amb_->tempo.avancar(2000);
        QCOMPARE(janela_->botao_copiar()->text(), QStringLiteral("\u2750 Copiar"));
    }

    void esc_fecha()
    {
        QVERIFY(QTest::qWaitForWindowExposed(janela_));
        QTest::keyClick(janela_->entrada(), Qt::Key_Escape);
        // Retries while processing events, so the window may be destroyed some time after the key
        // press.
        QTRY_VERIFY(janela_.isNull());
    }

    void botao_fechar_fecha()
    {
        QTest::mouseClick(janela_->botao_fechar(), Qt::LeftButton);
        QTRY_VERIFY(janela_.isNull());
    }
};

QTEST_MAIN(TestCalculadora4a20)
#include "test_calculadora_4_20_ma.moc"
