// Saves pictures of "Trilha de auditoria" at 1366x768 after a morning's changes by
// two users (a customer, an instrument and its points, a password, a long hostile
// text): the whole trail, and one instrument's history as its details window opens
// it: telas_trilha <folder>. Run it under a display (xvfb-run) to see them as the
// laboratory does.
#include "ambiente_console.h"
#include "audit/trilha_tela.h"
#include "kit/estilo.h"
#include "store/revisoes.h"
#include "store/trilha_funcoes.h"

#include <QApplication>
#include <QTableView>
#include <QTimeZone>
#include <cstdio>

using namespace termovix;

namespace {

// Returns the instrument's id.
qlonglong povoar(Connector& b, QDateTime& agora)
{
    // Every group of writes below must be preceded by a call to this. It names the user for the
    // trail and moves on the same QDateTime that the clock set in main reads, so the changes that
    // follow bear the new name and time. From 8:00 the steps give 8:12, 8:15, 9:02, 9:04, 9:35 and
    // 9:40.
    const auto como = [&](const char* usuario, int minutos) {
        trilha::definir_usuario(QString::fromLatin1(usuario));
        agora = agora.addSecs(60 * minutos);
    };
    como("", 0);
    for (const char* nome : { "ana", "bruno" }) {
        b.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
                                "VALUES (1, ?, 'x', '1', ?)"),
            { QString::fromLatin1(nome), QString::fromLatin1(nome).toUpper() });
        // The argument list is built before this insert runs, so codigo_inserido still holds the
        // id of the usuario row just added.
        b.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
            { b.codigo_inserido });
    }
    como("ana", 12);
    b.insert(QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES ('Usina Norte Ltda.', 1)"));
    como("ana", 3);
    b.insert(QStringLiteral("INSERT INTO instrumento (identificacao, fabricante, n_serie, id_tipo, id_faixa, "
                            "id_cliente, id_situacao, qtd_periodicidade, tipo_data_periodicidade, "
                            "id_status, data_cadastro, observacoes) VALUES ('IND-7', 'Novus', 'SN-2', 2, "
                            "1, 1, 1, 1, 4, 3, '01/02/2025', 'Recebido com lacre')"));
    // Copied now, because the inserts of points that follow go through the same connector and
    // would leave their own ids in codigo_inserido.
    const qlonglong instrumento = b.codigo_inserido;
    for (const char* valor : { "0.0", "100.0", "200.0" })
        b.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa) "
                                "VALUES (?, '0.5', '0.1', ?, 1)"),
            { QString::fromLatin1(valor), instrumento });
    como("bruno", 47);
    b.update(
        QStringLiteral("UPDATE ponto SET tolerancia = '0.3' WHERE id_instrumento = ? AND valor = '100.0'"),
        { instrumento });
    como("bruno", 2);
    b.update(QStringLiteral("UPDATE usuario SET senha = 'y' WHERE nome = 'bruno'"));
    como("ana", 31);
    // Markup, a line break and a tab come first, where a cell that interprets or wraps its text
    // would show it. Each pass then adds 23 characters, so the text ends with between 3000 and
    // 3022.
    QString longa = QStringLiteral("<b>Lacre rompido</b> na chegada; ver foto.\nSegunda linha\t");
    while (longa.size() < 3000)
        longa += QStringLiteral("texto longo do cliente ");
    b.update(QStringLiteral("UPDATE instrumento SET observacoes = ?, localizacao = 'Bancada 3' WHERE id = ?"),
        { longa, instrumento });
    como("ana", 5);
    b.delete_(
        QStringLiteral("DELETE FROM ponto WHERE id_instrumento = ? AND valor = '200.0'"), { instrumento });
    return instrumento;
}

// The row is selected once the window is shown, and the pending events are run before the grab so
// that layout, selection and painting are in the picture. Rows count from 0.
void salvar(Trilha_tela& tela, int linha, const QString& arquivo)
{
    tela.resize(1366, 768);
    tela.show();
    tela.tabela()->selectRow(linha);
    QApplication::processEvents();
    tela.grab().save(arquivo);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    estilo::aplicar_tema(app);
    console::InstalacaoDeTelas instalacao(argc, argv, QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    const QString& saida = instalacao.saida;
    Ambiente& amb = instalacao.console.amb;
    QDateTime agora(QDate(2025, 3, 14), QTime(8, 0), QTimeZone(-3 * 3600));
    // The lambda holds a reference to agora, not a copy: that is how povoar moves the clock, and
    // why agora must live as long as anything asks for the time.
    trilha::definir_relogio([&agora] { return agora; });
    // Must come before povoar: the trail's triggers belong to the current revision, and the
    // changes are recorded by them.
    revisoes::atualizar(amb.instalacao.nome_banco(), {});
    Connector b = amb.conector(nullptr);
    const qlonglong id_instrumento = povoar(b, agora);
    trilha::definir_usuario(QStringLiteral("ana"));

    Trilha_tela toda(amb, {});
    salvar(toda, 1, saida + QStringLiteral("/trilha.png"));

    // The filter names the record a change is filed under, not the table changed, so that changes
    // to the instrument's points can appear in its history too.
    trilha::FiltroTrilha f;
    f.registro_tabela = QStringLiteral("instrumento");
    f.registro_id = QString::number(id_instrumento);
    Trilha_tela instrumento(amb, f);
    salvar(instrumento, 0, saida + QStringLiteral("/trilha_instrumento.png"));
    std::printf("telas em %s\n", qPrintable(saida));
    return 0;
}
