// The angle-bracket check of every field and the input masks.
#include "ambiente_de_teste.h"
#include "kit/validacao_campos.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

using namespace termovix;

namespace {

// The exact title and message of the error toast, shared by the direct calls and by the focus-out
// test.
const QString titulo_xml = QStringLiteral("Erro de validação XML");
const QString mensagem_xml
    = QStringLiteral("Símbolos '<' e '>' devem estar balanceados e corretamente fechados.");

// Sends the focus event straight to the widget, so these tests need no visible or active window.
// sendEvent delivers it before returning, and the field can be checked on the next line.
void perder_foco(QWidget* w, Qt::FocusReason motivo = Qt::TabFocusReason)
{
    QFocusEvent evento(QEvent::FocusOut, motivo);
    QCoreApplication::sendEvent(w, &evento);
}

} // namespace

class TesteValidacao : public QObject {
    Q_OBJECT

private slots:
    void xml_balanceado_data();
    void xml_balanceado();
    void valid_xml_limpa_o_campo_data();
    void valid_xml_limpa_o_campo();
    void valid_xml_em_cada_tipo_de_campo();
    void instalar_valid_xml_ao_perder_o_foco();
    void instalar_valid_xml_termina_com_o_dono();
    void aplicar_mascara_data();
    void aplicar_mascara();
    void mascara_digitada_tecla_a_tecla();
    void mascara_respeita_backspace();
};

// The rows fit a depth counted from left to right that may not go below zero and must end at zero.
// "<<a>>" rises to 2 and returns to 0; "><" has one of each but starts by going to -1.
void TesteValidacao::xml_balanceado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("sem simbolos") << "Termopar tipo K" << true;
    QTest::newRow("par de negrito") << "<b>palavra</b>" << true;
    QTest::newRow("pares aninhados") << "<<a>>" << true;
    QTest::newRow("fecha antes de abrir") << "3 > 2" << false;
    QTest::newRow("abre sem fechar") << "<b" << false;
    QTest::newRow("fecha e abre") << "><" << false;
    QTest::newRow("vazio") << "" << true;
}

void TesteValidacao::xml_balanceado()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    // Qualified because the slot of the same name hides the function inside this class.
    QCOMPARE(termovix::xml_balanceado(texto), valido);
}

// Text that fails loses its '<' and '>' altogether, paired ones included: "<b>x</b> >" becomes
// "bx/b ", with the space kept. Text that passes is left as it was.
void TesteValidacao::valid_xml_limpa_o_campo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("depois");
    QTest::newRow("negrito fica") << "<b>palavra</b>"
                                  << "<b>palavra</b>";
    QTest::newRow("aninhado fica") << "<<a>>"
                                   << "<<a>>";
    QTest::newRow("maior que sai") << "3 > 2"
                                   << "3  2";
    QTest::newRow("abertura solta sai") << "<b"
                                        << "b";
    QTest::newRow("todos os simbolos saem") << "<b>x</b> >"
                                            << "bx/b ";
}

void TesteValidacao::valid_xml_limpa_o_campo()
{
    QFETCH(QString, texto);
    QFETCH(QString, depois);
    teste::AmbienteDeTeste amb;
    QLineEdit campo(texto);
    const bool valido = valid_xml(amb, &campo);
    QCOMPARE(campo.text(), depois);
    // The two columns also give the expected answer: the field is valid exactly when its text did
    // not have to change.
    QCOMPARE(valido, texto == depois);
    QCOMPARE(amb.toasts.toasts.size(), valido ? 0 : 1);
    if (!valido)
        QVERIFY(amb.toasts.contem(TipoToast::error, titulo_xml, mensagem_xml));
}

void TesteValidacao::valid_xml_em_cada_tipo_de_campo()
{
    teste::AmbienteDeTeste amb;
    QTextEdit texto;
    texto.setPlainText(QStringLiteral("a > b\nc"));
    QVERIFY(!valid_xml(amb, &texto));
    QCOMPARE(texto.toPlainText(), QStringLiteral("a  b\nc"));

    QPlainTextEdit simples(QStringLiteral("<x"));
    QVERIFY(!valid_xml(amb, &simples));
    QCOMPARE(simples.toPlainText(), QStringLiteral("x"));

    QComboBox editavel;
    editavel.setEditable(true);
    editavel.setEditText(QStringLiteral("1 < 2"));
    QVERIFY(!valid_xml(amb, &editavel));
    QCOMPARE(editavel.currentText(), QStringLiteral("1  2"));

    // A fixed list holds only its own items.
    QComboBox fixo;
    // The first item added to a list that is not editable becomes the current one, so the field
    // does show "<" when it is checked.
    fixo.addItem(QStringLiteral("<"));
    QVERIFY(valid_xml(amb, &fixo));
    QCOMPARE(fixo.currentText(), QStringLiteral("<"));
    // One toast for the text edit, one for the plain text edit and one for the editable list; the
    // fixed list adds none.
    QCOMPARE(amb.toasts.toasts.size(), 3);
}

void TesteValidacao::instalar_valid_xml_ao_perder_o_foco()
{
    teste::AmbienteDeTeste amb;
    QObject dono;
    // Installed before the fields are created, so the check has to reach widgets that appear
    // later.
    instalar_valid_xml(amb, &dono);

    QWidget janela;
    auto* entrada = new QLineEdit(QStringLiteral("3 > 2"), &janela);
    auto* texto = new QTextEdit(&janela);
    texto->setPlainText(QStringLiteral("<b"));
    auto* combo = new QComboBox(&janela);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("x>"));
    auto* numero = new QSpinBox(&janela);

    // A context menu or drop-down taking the focus is not leaving the field.
    perder_foco(entrada, Qt::PopupFocusReason);
    QCOMPARE(entrada->text(), QStringLiteral("3 > 2"));
    QVERIFY(amb.toasts.toasts.isEmpty());

    perder_foco(entrada);
    QCOMPARE(entrada->text(), QStringLiteral("3  2"));
    perder_foco(texto);
    QCOMPARE(texto->toPlainText(), QStringLiteral("b"));
    perder_foco(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("x"));
    perder_foco(numero);
    // The entry, the text box and the editable list account for the three toasts; the spin box
    // raised none.
    QCOMPARE(amb.toasts.toasts.size(), 3);
    QVERIFY(amb.toasts.contem(TipoToast::error, titulo_xml, mensagem_xml));

    // Text made valid stays as it is on the next focus-out.
    perder_foco(entrada);
    QCOMPARE(amb.toasts.toasts.size(), 3);
}

void TesteValidacao::instalar_valid_xml_termina_com_o_dono()
{
    teste::AmbienteDeTeste amb;
    // Created on the heap so that it can be deleted while the environment is still alive; the
    // check must stop with its owner, not with the environment.
    auto* dono = new QObject;
    instalar_valid_xml(amb, dono);
    delete dono;
    QLineEdit entrada(QStringLiteral("<"));
    perder_foco(&entrada);
    QCOMPARE(entrada.text(), QStringLiteral("<"));
    QVERIFY(amb.toasts.toasts.isEmpty());
}

// In these masks '#' takes a digit and '&' a letter, and characters that fit no slot are dropped.
// A fixed character is added as soon as the slot before it is filled, so "25" gives "25/". In
// "2/512" the early slash is dropped and the digits 2512 give "25/12/".
void TesteValidacao::aplicar_mascara_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("esperado");
    const QString data = QStringLiteral("##/##/####");
    QTest::newRow("um digito") << "2" << data << "2";
    QTest::newRow("barra apos o segundo") << "25" << data << "25/";
    QTest::newRow("barra apos o quarto") << "25/12" << data << "25/12/";
    QTest::newRow("completa") << "25/12/2024" << data << "25/12/2024";
    QTest::newRow("sem barras") << "25122024" << data << "25/12/2024";
    QTest::newRow("corta no tamanho") << "251220249" << data << "25/12/2024";
    QTest::newRow("letra cai") << "2a5" << data << "25/";
    QTest::newRow("barra fora do lugar") << "2/512" << data << "25/12/";
    QTest::newRow("ano e numero") << "20241"
                                  << "####/####"
                                  << "2024/1";
    QTest::newRow("letra e digito") << "a1b2"
                                    << "&#-&#"
                                    << "a1-b2";
    // The 1 does not fit the letter slot and is dropped, 'a' fills it, and 'b' is dropped at the
    // digit slot, which stays empty.
    QTest::newRow("digito onde vai letra") << "1ab"
                                           << "&#"
                                           << "a";
    QTest::newRow("vazio") << "" << data << "";
}

void TesteValidacao::aplicar_mascara()
{
    QFETCH(QString, texto);
    QFETCH(QString, mascara);
    QFETCH(QString, esperado);
    QCOMPARE(termovix::aplicar_mascara(texto, mascara), esperado);
}

// Holds the field to the text expected after each key, not just at the end, since the slashes have
// to appear with the second and fourth digits.
void TesteValidacao::mascara_digitada_tecla_a_tecla()
{
    QLineEdit campo;
    mask(&campo, QStringLiteral("##/##/####"));
    const QStringList vistos { QStringLiteral("2"), QStringLiteral("25/"), QStringLiteral("25/1"),
        QStringLiteral("25/12/"), QStringLiteral("25/12/2"), QStringLiteral("25/12/20"),
        QStringLiteral("25/12/202"), QStringLiteral("25/12/2024") };
    const QString digitos = QStringLiteral("25122024");
    for (int i = 0; i < digitos.size(); ++i) {
        QTest::keyClick(&campo, digitos.at(i).toLatin1());
        QCOMPARE(campo.text(), vistos.at(i));
    }
    // A ninth digit has no slot.
    QTest::keyClick(&campo, '9');
    QCOMPARE(campo.text(), QStringLiteral("25/12/2024"));
}

// aplicar_mascara turns "25" into "25/", so formatting the text again after a deletion would undo
// it. The field therefore has to treat erasing differently from typing.
void TesteValidacao::mascara_respeita_backspace()
{
    QLineEdit campo;
    mask(&campo, QStringLiteral("##/##/####"));
    QTest::keyClicks(&campo, QStringLiteral("25"));
    QCOMPARE(campo.text(), QStringLiteral("25/"));
    // Erasing the slash must not put it straight back.
    QTest::keyClick(&campo, Qt::Key_Backspace);
    QCOMPARE(campo.text(), QStringLiteral("25"));
    QTest::keyClick(&campo, Qt::Key_Backspace);
    QCOMPARE(campo.text(), QStringLiteral("2"));
}

QTEST_MAIN(TesteValidacao)
#include "test_validacao.moc"
