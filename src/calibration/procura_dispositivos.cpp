/*
 * Finds the calibrators and furnaces whose ports open, and does so off the interface thread.
 * comecar queues one job, which posts the procurando notice, tries the ports, sorts what it found
 * and posts the list followed by ocioso. procurando_ changes only in comecar and in a posted call,
 * so it needs no lock while comecar is called on the thread that receives the notices.
 */
#include "calibration/procura_dispositivos.h"

#include "base/ambiente.h"

#include <algorithm>

namespace termovix {

namespace {

int ordem_do_modelo(const QString& modelo)
{
    static const QStringList ordem { deteccao::kestro, deteccao::vortal, deteccao::plurex, deteccao::oderan,
        deteccao::nimbel };
    const auto i = ordem.indexOf(modelo);
    // A model outside the list gets 5, after the known ones at 0 to 4.
    return i < 0 ? int(ordem.size()) : int(i);
}

// COM3 before COM12, as the operator reads them: runs of digits compare as numbers.
bool antes_na_leitura(const QString& a, const QString& b)
{
    // For COM3 and COM12 the letters match one by one, then the runs give 3 and 12, so COM3 comes
    // first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype fim_a = i, fim_b = j;
            while (fim_a < a.size() && a[fim_a].isDigit())
                ++fim_a;
            while (fim_b < b.size() && b[fim_b].isDigit())
                ++fim_b;
            const qulonglong na = a.mid(i, fim_a - i).toULongLong(), nb = b.mid(j, fim_b - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = fim_a;
            j = fim_b;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One text has run out: the shorter rest goes first, and equal texts give false, as the sort
    // requires.
    return a.size() - i < b.size() - j;
}

} // namespace

QList<deteccao::Dispositivo> dispositivos_disponiveis(Portas& portas)
{
    QList<deteccao::Dispositivo> livres;
    for (const deteccao::Dispositivo& d : deteccao::get_com_ports(portas.listar())) {
        QString erro;
        // Opened and closed again at once: only whether it opens matters here.
        if (portas.abrir(d.porta, &erro))
            livres.append(d);
    }
    std::stable_sort(livres.begin(), livres.end(), [](const auto& a, const auto& b) {
        const int ma = ordem_do_modelo(a.modelo), mb = ordem_do_modelo(b.modelo);
        return ma != mb ? ma < mb : antes_na_leitura(a.porta, b.porta);
    });
    return livres;
}

ProcuraDispositivos::ProcuraDispositivos(Portas& portas, std::function<void(const AvisoProcura&)> avisar)
    : portas_(portas)
    , avisar_(std::move(avisar))
    , nucleo_({})
{
}

bool ProcuraDispositivos::comecar()
{
    if (procurando_)
        return false;
    procurando_ = true;
    nucleo_.enfileirar([this](ContextoTrabalho& contexto) {
        contexto.postar([this] { avisar_({ AvisoProcura::Tipo::procurando, {} }); });
        auto achados = dispositivos_disponiveis(portas_);
        contexto.postar([this, achados = std::move(achados)] {
            avisar_({ AvisoProcura::Tipo::lista, achados });
            // Cleared before the ocioso notice, so its receiver may start another search at once;
            // during the lista notice comecar still refuses.
            procurando_ = false;
            avisar_({ AvisoProcura::Tipo::ocioso, {} });
        });
    });
    return true;
}

} // namespace termovix
