/*
 * Edits the five texts of many instrument types through one set of fields. tipos_ holds the
 * working copy of every type and mostrado_ tells which entry the fields belong to. Changing the
 * type puts the fields back into their entry before the next one is shown, and saving does the
 * same before it writes all entries.
 */
#include "certificates/textos_tela.h"

#include "base/ambiente.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "vocabulary/tipo_instrumento.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace termovix {

Textos_tela::Textos_tela(Ambiente& amb, QWidget* pai)
    : Janela_preferencia(amb, QStringLiteral("Textos padrões"), pai)
{
    conteudo()->addWidget(new QLabel(QStringLiteral("Tipo de instrumento"), this));
    tipo = new QComboBox(this);
    tipo->setEditable(false);
    conteudo()->addWidget(tipo);

    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* folha = new QWidget(area);
    auto* campos_layout = new QVBoxLayout(folha);
    // The index ties label, field and stored text together, so this order must stay that of
    // preferencias::Textos.
    const QStringList rotulos { QStringLiteral("Procedimento de calibração"), QStringLiteral("Resultados 1"),
        QStringLiteral("Resultados 2"), QStringLiteral("Incerteza"), QStringLiteral("Notas") };
    for (int i = 0; i < 5; ++i) {
        if (i == 2) {
            // Where the results table stands on the certificate.
            auto* tabela = new QLabel(QStringLiteral("(Tabela)"), folha);
            tabela->setAlignment(Qt::AlignCenter);
            campos_layout->addWidget(tabela);
        }
        campos_layout->addWidget(new QLabel(rotulos[i], folha));
        campos[i] = new QPlainTextEdit(folha);
        campos[i]->setMinimumHeight(90);
        limitar_campo(amb_, campos[i], rotulos[i], tamanho::texto_livre);
        campos_layout->addWidget(campos[i]);
    }
    area->setWidget(folha);
    conteudo()->addWidget(area, 1);

    Connector banco = amb_.conector(this);
    tipos_ = preferencias::ler_textos(banco);
    // The first type is shown when the list holds no temperature indicator.
    int inicial = 0;
    for (int i = 0; i < tipos_.size(); ++i) {
        tipo->addItem(tipos_[i].descricao);
        if (TipoInstrumento(int(tipos_[i].id_tipo)) == TipoInstrumento::Embutido::indicador_temperatura)
            inicial = i;
    }
    if (!tipos_.isEmpty()) {
        tipo->setCurrentIndex(inicial);
        mostrar(inicial);
    }
    // Connected only now because filling the combo box also changes its index. The handler must
    // store before it shows: mostrado_ still names the previous type at that point, and loading
    // first would overwrite its edits.
    connect(tipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        guardar_mostrado();
        mostrar(i);
    });
    dimensionar(QSize(800, 600), true);
}

void Textos_tela::guardar_mostrado()
{
    // mostrado_ stays -1 while no type has been shown, and the fields then belong to no entry.
    if (mostrado_ < 0 || mostrado_ >= tipos_.size())
        return;
    for (int i = 0; i < 5; ++i)
        tipos_[mostrado_].textos[i] = campos[i]->toPlainText();
}

void Textos_tela::mostrar(int indice)
{
    // Set before the range test, so that an index of -1 also keeps guardar_mostrado from writing
    // into the earlier type.
    mostrado_ = indice;
    if (indice < 0 || indice >= tipos_.size())
        return;
    for (int i = 0; i < 5; ++i)
        campos[i]->setPlainText(tipos_[indice].textos[i]);
}

bool Textos_tela::salvar()
{
    // Edits of the type on screen are still only in the fields; without this call they would be
    // left out.
    guardar_mostrado();
    Connector banco = amb_.conector(this);
    // One statement per type: the first failure stops, and the types already
    // written stay written.
    for (const preferencias::TextosTipo& t : tipos_)
        if (!preferencias::gravar_textos(banco, t.id_tipo, t.textos))
            return false;
    return true;
}

} // namespace termovix
