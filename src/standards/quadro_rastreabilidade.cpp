/*
 * Edits one traceability row as a group of fields, moving it in and out as a Rastreio. The part
 * code given to the constructor stays with the frame: ler writes it into the result, while
 * preencher takes just the other values. The module identification field exists only when asked
 * for, so the methods test its pointer before use.
 */
#include "standards/quadro_rastreabilidade.h"

#include "kit/campos.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "standards/campo_data.h"

#include <QFormLayout>
#include <QLineEdit>

namespace termovix::padroes {

Quadro_rastreabilidade::Quadro_rastreabilidade(
    const Ambiente& amb, const QString& titulo, const QString& nome_esp, bool com_identificacao, QWidget* pai)
    : QGroupBox(titulo, pai)
    , nome_esp_(nome_esp)
    , ultima_(new Campo_data(amb, this))
    , validade_(new Campo_data(amb, this))
    , num_cert_(new QLineEdit(this))
    , rastr_(new QLineEdit(this))
{
    auto* form = new QFormLayout(this);
    // Several frames share the field labels; the message names the frame as well.
    const QString quadro = sem_marca_obrigatorio(titulo);
    // Captures by reference, which holds because it is called only inside this constructor.
    const auto limitar = [&](QLineEdit* campo, const QString& rotulo, int maximo) {
        limitar_campo(amb, campo, quadro + QStringLiteral(": ") + rotulo, maximo);
    };
    limitar(num_cert_, QStringLiteral("Número do certificado"), tamanho::identificacao);
    limitar(rastr_, QStringLiteral("Rastreabilidade"), tamanho::endereco);
    if (com_identificacao) {
        identificacao_ = new QLineEdit(this);
        limitar(identificacao_, QStringLiteral("Identificação do módulo"), tamanho::identificacao);
        form->addRow(QStringLiteral("Identificação do módulo"), identificacao_);
    }
    form->addRow(QStringLiteral("Última calibração"), ultima_);
    form->addRow(QStringLiteral("Validade"), validade_);
    form->addRow(QStringLiteral("Número do certificado"), num_cert_);
    form->addRow(QStringLiteral("Rastreabilidade"), rastr_);
}

Rastreio Quadro_rastreabilidade::ler() const
{
    // Values are given by position, so they must follow the field order of Rastreio. Without an
    // identification field that member is returned empty.
    return Rastreio { nome_esp_, identificacao_ ? identificacao_->text() : QString(), ultima_->texto(),
        validade_->texto(), num_cert_->text(), rastr_->text() };
}

void Quadro_rastreabilidade::preencher(const Rastreio& r)
{
    // A frame without this field drops r.identificacao, so a later ler does not give it back.
    if (identificacao_)
        identificacao_->setText(r.identificacao);
    ultima_->definir_texto(r.ultima_calibracao);
    validade_->definir_texto(r.validade);
    num_cert_->setText(r.num_cert);
    rastr_->setText(r.rastr);
}

void Quadro_rastreabilidade::limpar()
{
    // Clearing is filling with five empty texts after the part code, dates included.
    preencher(Rastreio { nome_esp_, {}, {}, {}, {}, {} });
}

void Quadro_rastreabilidade::set_editavel(bool editavel)
{
    editavel_ = editavel;
    if (identificacao_)
        identificacao_->setReadOnly(!editavel);
    ultima_->set_somente_leitura(!editavel);
    validade_->set_somente_leitura(!editavel);
    num_cert_->setReadOnly(!editavel);
    rastr_->setReadOnly(!editavel);
}

} // namespace termovix::padroes
