// Shows every window of the registers over a small sample installation and saves each
// as a PNG in the folder given, to look at the layouts on a real display:
//   TERMOVIX_SHIPPED_DIR=… TERMOVIX_ASSETS_DIR=… xvfb-run -a mostrar_janelas_registros pasta
#include "apoio_registros.h"
#include "kit/estilo.h"
#include "registries/cliente_tela_busca.h"
#include "registries/cliente_tela_cadastro.h"
#include "registries/cliente_tela_principal.h"
#include "registries/clientes.h"
#include "registries/faixa_tela_cadastrar.h"
#include "registries/faixas_tela.h"
#include "registries/icone.h"
#include "registries/tipo_instrumento_tela.h"
#include "registries/unidades_tela.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuario_tela_principal.h"
#include "registries/usuarios.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace termovix;
using namespace termovix::teste;
using registros::Modo;

namespace {

// The windows opened in main ask for users 1 and 3 and client 2 by number, so adding or reordering
// rows here can change what their pictures show.
void amostra(Connector& b)
{
    for (const QString& nome : { QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla") }) {
        usuarios::DadosUsuario d;
        d.nome = nome;
        d.senha = QStringLiteral("x");
        d.nome_completo = nome.toUpper() + QStringLiteral(" da Silva");
        d.cargo = QStringLiteral("Técnico de calibração");
        usuarios::cadastrar(b, d, usuarios::Origem::programa);
    }
    // Runs after the loop because the row must already exist; it gives the user list an entry with
    // id_situacao 2.
    b.update(QStringLiteral("UPDATE usuario SET id_situacao = 2 WHERE nome = 'carla'"));
    const QStringList nomes = { QStringLiteral("Ana Paula Metrologia"),
        QStringLiteral("Usina Boa Vista S.A."), QStringLiteral("Laticínios Serra Azul") };
    for (const QString& nome : nomes) {
        clientes::DadosCliente c;
        c.nome = nome;
        c.data_cadastro = QStringLiteral("14/03/2025");
        c.id_tipo_pessoa = 2;
        c.cpf_cnpj = QStringLiteral("12.345.678/0001-90");
        c.email = QStringLiteral("contato@exemplo.com.br");
        c.telefone1 = QStringLiteral("(16) 3333-4444");
        clientes::cadastrar(b, c);
    }
    // main finds this type again by its description, to give it an icon and to open it for
    // editing, so the text must stay the same in both places.
    const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
    nova_faixa(b, QStringLiteral("Torque 0 a 50"), tipo, 1, QStringLiteral("0"), QStringLiteral("50"));
    nova_faixa(b, QStringLiteral("Torque 10 a 200"), tipo, 3, QStringLiteral("10.5"), QStringLiteral("200"));
}

// Takes ownership of the window and deletes it, so it must come from new and must not be touched
// after the call. A default QSize is invalid, and the window then keeps the size it chose itself.
void foto(QWidget* janela, const QString& pasta, const QString& nome, QSize tamanho = {})
{
    if (tamanho.isValid())
        janela->resize(tamanho);
    janela->show();
    // Showing a window posts layout and paint events, and handling those can post more, so a
    // single pass might grab a layout that has not settled.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    janela->grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png"));
    // No event loop runs between close and delete, so even a window set to delete itself on
    // closing is still there for the explicit delete.
    janela->close();
    delete janela;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::aplicar_tema(app);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Saving a pixmap does not create folders. mkpath makes the missing parents too and accepts a
    // folder that already exists.
    QDir().mkpath(pasta);
    InstalacaoDeTeste amb;
    Connector b = amb.banco();
    amostra(b);

    const QSize lista(1100, 600);
    foto(new Usuario_tela_principal(amb), pasta, QStringLiteral("usuarios_lista"), lista);
    foto(new Usuario_tela_cadastro(amb, Modo::cadastrar), pasta, QStringLiteral("usuario_cadastrar"));
    {
        // Only the user name is filled in before saving, so the picture shows how the form reports
        // an incomplete entry.
        auto* j = new Usuario_tela_cadastro(amb, Modo::cadastrar);
        j->usuario->setText(QStringLiteral("novo"));
        j->btn_salvar->click();
        foto(j, pasta, QStringLiteral("usuario_cadastrar_erro"));
    }
    foto(new Usuario_tela_cadastro(amb, Modo::editar, 1), pasta, QStringLiteral("usuario_editar"));
    foto(new Usuario_tela_cadastro(amb, Modo::visualizar, 3), pasta, QStringLiteral("usuario_visualizar"));
    foto(new Cliente_tela_principal(amb), pasta, QStringLiteral("clientes_lista"), lista);
    foto(new Cliente_tela_cadastro(amb, Modo::cadastrar), pasta, QStringLiteral("cliente_cadastrar"));
    foto(new Cliente_tela_cadastro(amb, Modo::visualizar, 2), pasta, QStringLiteral("cliente_visualizar"));
    foto(new Cliente_tela_busca(amb, {}), pasta, QStringLiteral("cliente_busca"));
    {
        auto* u = new Unidades_tela(amb);
        // Rows count from 0, so this selects the third unit and shows the window with a selection.
        u->tabela->selectRow(2);
        foto(u, pasta, QStringLiteral("unidades"), QSize(800, 560));
    }
    {
        auto* f = new Faixas_tela(amb);
        f->tabela->selectRow(1);
        foto(f, pasta, QStringLiteral("faixas"), QSize(980, 620));
    }
    {
        auto* t = new Tipo_instrumento_tela(amb, Modo::cadastrar, {});
        foto(t, pasta, QStringLiteral("tipo_instrumento_cadastrar"));
    }
    {
        // The sample is twice as wide as it is high, which makes visible how the window fits an
        // image that is not square.
        QImage imagem(120, 60, QImage::Format_ARGB32);
        imagem.fill(QColor(0x0d, 0x6e, 0xfd));
        // The icon is stored before the edit window is built below, so that the window has one to
        // load.
        b.update(QStringLiteral("UPDATE tipo SET img_base64 = ? WHERE descricao = 'Torquímetro'"),
            { tipos::icone_base64(imagem) });
        // The id is looked up because it was assigned on insertion; if no type matched, valor
        // would return an empty QVariant and the id would be 0.
        const qlonglong id
            = valor(b, QStringLiteral("SELECT id FROM tipo WHERE descricao = 'Torquímetro'")).toLongLong();
        foto(new Tipo_instrumento_tela(amb, Modo::editar, {}, id), pasta,
            QStringLiteral("tipo_instrumento_editar"));
    }
    foto(new Faixa_tela_cadastrar(
             amb, { QStringLiteral("°C"), QStringLiteral("bar") }, QStringLiteral("bar"), 9, {}),
        pasta, QStringLiteral("faixa_cadastrar"));
    return 0;
}
