/*
 * Answers questions about a model id (calibrator, furnace or sensor, and which traceability parts
 * it has) and supplies the fixed texts offered by the record window. Everything is a plain
 * function of its arguments, with no shared state. partes_do_modelo and modelo_conhecido build on
 * the eh_ tests, so a new id has to be placed in those first. The furnace texts double as keys:
 * the rules match them by letter or by whole word.
 */
#include "standards/modelos_padrao.h"

namespace termovix::padroes {

bool eh_calibrador(int id_modelo)
{
    // Relies on the calibrator ids being consecutive, 1 to 3; a calibrator added as 7 would not be
    // recognised by this range.
    return id_modelo >= modelo::kestro_100 && id_modelo <= modelo::kestro_vortal;
}

bool eh_forno(int id_modelo)
{
    return id_modelo == modelo::forno;
}

bool eh_sensor(int id_modelo)
{
    return id_modelo == modelo::termopar || id_modelo == modelo::termorresistencia;
}

bool modelo_conhecido(int id_modelo)
{
    return eh_calibrador(id_modelo) || eh_forno(id_modelo) || eh_sensor(id_modelo);
}

QStringList partes_do_modelo(int id_modelo)
{
    if (eh_calibrador(id_modelo))
        return { parte::kestro, parte::cp1, parte::cp2 };
    if (eh_forno(id_modelo))
        return { parte::bt, parte::mt, parte::at, parte::vx };
    if (id_modelo == modelo::termopar)
        return { parte::tp };
    if (id_modelo == modelo::termorresistencia)
        return { parte::tr };
    return {};
}

bool bloco_em_uso(const QString& mod_for, const QString& codigo_bloco)
{
    // Only the first letter of the block counts: "MT" is found in "BMT" and "MAT" but not in
    // "BAT". Every furnace text has a T, so comparing the second letter would prove nothing. The
    // empty test protects at(0).
    return !codigo_bloco.isEmpty() && mod_for.contains(codigo_bloco.at(0));
}

bool canal_vx_em_uso(const QString& ver_for)
{
    return ver_for == QLatin1String("Oderan") || ver_for == QLatin1String("Plurex");
}

QStringList modelos_forno()
{
    return { QStringLiteral("BT"), QStringLiteral("MT"), QStringLiteral("AT"), QStringLiteral("BMT"),
        QStringLiteral("MAT"), QStringLiteral("BAT") };
}

// canal_vx_em_uso compares with these exact spellings, so changing one here means changing it
// there.
QStringList versoes_forno()
{
    return { QStringLiteral("Nimbel"), QStringLiteral("Oderan"), QStringLiteral("Plurex") };
}

QStringList tipos_termopar()
{
    return { QStringLiteral("K"), QStringLiteral("J"), QStringLiteral("N"), QStringLiteral("E"),
        QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("B") };
}

QStringList tipos_termorresistencia()
{
    return { QStringLiteral("Pt100 IEC"), QStringLiteral("Pt100 JIS"), QStringLiteral("Pt100 SAMA"),
        QStringLiteral("Pt1000 IEC"), QStringLiteral("Cu10"), QStringLiteral("Ni120") };
}

QStringList descricoes_termopar()
{
    return { QStringLiteral("Lumic Probe TC S"), QStringLiteral("Lumic Probe TC R"),
        QStringLiteral("Termopar tipo K"), QStringLiteral("Termopar tipo J"),
        QStringLiteral("Termopar tipo N"), QStringLiteral("Termopar tipo E"),
        QStringLiteral("Termopar tipo T"), QStringLiteral("Termopar tipo R"),
        QStringLiteral("Termopar tipo S"), QStringLiteral("Termopar tipo B") };
}

QStringList descricoes_termorresistencia()
{
    return { QStringLiteral("Lumic Probe 150/250"), QStringLiteral("Lumic Probe 420/320"),
        QStringLiteral("Termorresistência tipo Pt-100"), QStringLiteral("Termorresistência tipo Pt-1000"),
        QStringLiteral("Termorresistência tipo Cu10"), QStringLiteral("Termorresistência tipo Ni120") };
}

QStringList fios_termorresistencia()
{
    return { QStringLiteral("3 fios"), QStringLiteral("4 fios") };
}

} // namespace termovix::padroes
