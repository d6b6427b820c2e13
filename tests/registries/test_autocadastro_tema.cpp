// The self-registration window opened from the login has the program's look from
// the first start on: the theme comes with the start-up, not with the main window,
// so its mandatory fields are outlined in red while empty and the login keeps the
// same look after it closes.
#include "apoio_registros.h"
#include "kit/estilo.h"
#include "registries/janelas_registries.h"
#include "registries/usuario_tela_cadastro.h"
#include "shell/login_ux.h"
#include "shell/recursos_instalacao.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The colour of a field's left border, halfway down, as painted.
QColor borda(QWidget* campo)
{
    const QImage imagem = campo->grab().toImage();
    return imagem.pixelColor(0, imagem.height() / 2);
}

bool vermelho(const QColor& c)
{
    return c.red() > 180 && c.green() < 110 && c.blue() < 120;
}

template <typename T> T* janela_aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<T*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

} // namespace

class TesteAutocadastroTema : public QObject {
    Q_OBJECT

private slots:
    void autocadastro_pelo_login_no_tema_do_programa()
    {
        InstalacaoDeTeste t;
        preparar_aplicacao(*qApp, t.ambiente().instalacao);
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QMainWindow principal;
        auto* login = new Login_ux(&principal, t.ambiente(), catalogo, [](int) {});
        principal.show();
        const QColor borda_do_tema = borda(login->usuario);
        QCOMPARE(borda_do_tema.name(), QStringLiteral("#ced4da"));

        QTest::mouseClick(login->btn_cadastre_se, Qt::LeftButton);
        auto* cadastro = janela_aberta<Usuario_tela_cadastro>();
        QVERIFY(cadastro);
        for (QLineEdit* campo : { cadastro->usuario, cadastro->senha, cadastro->nome_completo }) {
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(campo, &saida);
            QVERIFY2(vermelho(borda(campo)), qPrintable(borda(campo).name()));
        }
        cadastro->usuario->setText(QStringLiteral("ana"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(cadastro->usuario, &saida);
        QVERIFY(!vermelho(borda(cadastro->usuario)));

        cadastro->close();
        descartar_fechadas();
        QCOMPARE(borda(login->usuario), borda_do_tema);
    }
};

QTEST_MAIN(TesteAutocadastroTema)
#include "test_autocadastro_tema.moc"
