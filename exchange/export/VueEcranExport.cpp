/*
 * Turns export settings into the ticked, enabled and visible states of a plain view, and clicks
 * back into settings. Tables of member pointers pair each box or button with its setting or code,
 * so most rules are loops over them. A full display ticks everything and ends with OptionsExport;
 * a change of file type repeats only the type and option steps. No state is kept between calls.
 * The rules for choosing a type or a separator write the view alone, so the caller stores those
 * two settings itself.
 */
#include "exchange/export/VueEcranExport.h"

#include <utility>

#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/EcranExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Traduction.h"

namespace {

using TReglage = bool TListeDonneesImportExportZV::*;
using TMembre = TEtatControle TVueEcranExport::*;

// The option boxes and the settings they show.
constexpr std::pair<TMembre, TReglage> kOptions[] = {
    {&TVueEcranExport::CBChampsPremiereLigne, &TListeDonneesImportExportZV::AvecEntete},
    {&TVueEcranExport::CBDureeEnDecimales, &TListeDonneesImportExportZV::DureesEnDecimal},
    {&TVueEcranExport::CBCoursDeployes, &TListeDonneesImportExportZV::CoursDeployes},
    {&TVueEcranExport::CBNomsCompletsParties, &TListeDonneesImportExportZV::NomsComplets},
    {&TVueEcranExport::CBDetaillerParSeances, &TListeDonneesImportExportZV::CoursParSeance},
    {&TVueEcranExport::CBExtraireLesDiplomes, &TListeDonneesImportExportZV::DiplomeSeulement},
    {&TVueEcranExport::CBExporterToutesFamilles, &TListeDonneesImportExportZV::ExportToutesFamilles},
};
// The file types' buttons.
constexpr std::pair<TMembre, int> kTypes[] = {{&TVueEcranExport::RBExportDBase, FormatExportDBase},
                                              {&TVueEcranExport::RBExportTexteFixe, FormatExportLargeurFixe},
                                              {&TVueEcranExport::RBExportTexteAvecSeparateur, FormatExportSepare}};
// The separators' buttons and their characters (0: the other one).
constexpr std::pair<TMembre, int> kSeparateurs[] = {
    {&TVueEcranExport::RBSeparateurTabulation, 9}, {&TVueEcranExport::RBSeparateurEspace, 32},
    {&TVueEcranExport::RBSeparateurVirgule, 44},   {&TVueEcranExport::RBSeparateurPointVirgule, 59},
    {&TVueEcranExport::RBSeparateurAutre, 0}};

// A type matching no button and lying above FormatExportSepare unticks the first two buttons and
// leaves the separated one untouched; an unknown type below it unticks all three.
void CocherType(const TListeDonneesImportExportZV& l, TVueEcranExport& v) {
  for (const auto& [membre, type] : kTypes)
    if (type == l.Type)
      (v.*membre).Coche = true;
    else if (type != FormatExportSepare || l.Type <= FormatExportSepare)
      (v.*membre).Coche = false;
}

}  // namespace

void AfficherReglagesExport(TListeDonneesImportExportZV& l, int donnee, bool presetsCapValley, TVueEcranExport& v) {
  v.CheckBoxExportCapValley.Coche = presetsCapValley;
  for (const auto& [membre, reglage] : kOptions) (v.*membre).Coche = l.*reglage;
  // The format is the sum of 2 for the civility and 1 for the first name: 0 ticks neither box, 2
  // the civility alone, 3 both. CliquerCaseExport builds the same sum, so the two must change
  // together.
  v.CBNomsProfsAvecCivilite.Coche = l.FormatNomsProfs >= 2;
  v.CBNomsProfsAvecPrenom.Coche = l.FormatNomsProfs % 2 == 1;
  v.CBCoursDeployes.Legende = TraduireCle(
      donnee == DonneeGroupes ? "EcrExporDeployerGroupes" : "SupConstDéployer_les_cours_complexes_(1_ressourc9");
  CocherType(l, v);
  // No separator yet (a format saved without one): the tab, rather than an
  // empty "Autre :" that would give fixed-width columns.
  if (l.Separateur == 0) l.Separateur = 9;
  // The other separator is the fallback. A stored 59 finds the semicolon's button and leaves
  // TexteAutre empty; 124 matches none, so the other button is kept and TexteAutre becomes "|".
  TMembre choisi = &TVueEcranExport::RBSeparateurAutre;
  for (const auto& [membre, code] : kSeparateurs)
    if (code != 0 && code == l.Separateur) choisi = membre;
  v.TexteAutre = choisi == &TVueEcranExport::RBSeparateurAutre ? std::string(1, char(l.Separateur)) : "";
  // All five buttons are assigned, so exactly one ends up ticked whatever the view held before.
  for (const auto& [membre, code] : kSeparateurs) (v.*membre).Coche = membre == choisi;
  OptionsExport(l, donnee, v);
}

void OptionsExport(const TListeDonneesImportExportZV& l, int donnee, TVueEcranExport& v) {
  // The test reads the stored type, not the ticked button, so the new type must be in the settings
  // before this runs.
  for (const auto& [membre, code] : kSeparateurs) (v.*membre).Actif = l.Type == FormatExportSepare;
  v.EditAutre.Actif = l.Type == FormatExportSepare;
  // Only visibility changes from here on: a hidden box keeps its tick and its setting.
  const TOptionsExportVisibles o = OptionsExportVisibles(donnee, l.Type);
  v.CBChampsPremiereLigne.Visible = o.PremiereLigne;
  v.CBDureeEnDecimales.Visible = o.DureeDecimales;
  v.CBCoursDeployes.Visible = o.CoursDeployes;
  v.CBNomsCompletsParties.Visible = o.NomsComplets;
  v.CBDetaillerParSeances.Visible = o.DetaillerSeances;
  v.CheckBoxExportCapValley.Visible = o.CapValley;
  v.CBExtraireLesDiplomes.Visible = o.ExtraireDiplomes;
  v.CBExporterToutesFamilles.Visible = o.Familles;
  for (TEtatControle* k : {&v.CBNomsProfsAvecCivilite, &v.CBNomsProfsAvecNom, &v.CBNomsProfsAvecPrenom})
    k->Visible = o.NomsProfs;
}

void BoutonsExport(const TListesExport& s, bool familleExportee, TListeDonneesImportExportZV& l, TVueEcranExport& v) {
  v.BtnAjouterChamps.Actif = s.ChoisisDisponibles > 0;
  v.BtnSupprimerChamps.Actif = s.ChoisisAExporter > 0;
  v.BtnTous.Actif = s.Disponibles > 0;
  v.BtnAucun.Actif = s.AExporter > 0;
  v.BtnExporter.Actif = s.AExporter > 0;
  // Row 1 cannot go up and the last row cannot go down. With 5 rows, choosing row 1 enables down
  // only, row 5 up only, row 3 both; a single row enables neither.
  v.BtnUp.Actif = s.ChoisisAExporter == 1 && s.PremiereChoisie > 1;
  v.BtnDown.Actif = s.ChoisisAExporter == 1 && s.PremiereChoisie >= 1 && s.PremiereChoisie < s.AExporter;
  v.CBExporterToutesFamilles.Actif = familleExportee;
  // The setting is cleared along with the tick because the disabled box could no longer be
  // unticked by hand. When a family is exported again, the box comes back enabled but unticked.
  if (!familleExportee) {
    l.ExportToutesFamilles = false;
    v.CBExporterToutesFamilles.Coche = false;
  }
}

void FormatModifieExport(bool modifie, TVueEcranExport& v) { v.BtnSaveFormat.Actif = modifie; }

// The box is recognised by its address, so `k` must be the member of `v` itself; a copy would
// match nothing and return false.
bool CliquerCaseExport(TListeDonneesImportExportZV& l, TVueEcranExport& v, TEtatControle& k, bool coche) {
  // Ticked before anything else, since the names' format below is computed from the view's two
  // boxes. The tick therefore stays even when the result is false.
  k.Coche = coche;
  for (const auto& [membre, reglage] : kOptions)
    if (&k == &(v.*membre)) {
      l.*reglage = coche;
      return true;
    }
  if (&k == &v.CBNomsProfsAvecCivilite || &k == &v.CBNomsProfsAvecPrenom) {
    // Ticking the civility while the first name is ticked gives 2 + 1 = 3; unticking the first
    // name then gives 2.
    l.FormatNomsProfs =
        std::uint8_t((v.CBNomsProfsAvecCivilite.Coche ? 2 : 0) + (v.CBNomsProfsAvecPrenom.Coche ? 1 : 0));
    return true;
  }
  return false;
}

// The separators' ticks are left alone, so the one chosen earlier is still there when the
// separated type comes back.
void ChoisirTypeExport(const TListeDonneesImportExportZV& l, int donnee, TVueEcranExport& v) {
  CocherType(l, v);
  OptionsExport(l, donnee, v);
}

void ChoisirSeparateurExport(TVueEcranExport& v, const TEtatControle& k) {
  // Compared by address: a `k` outside the view's separator buttons would leave all five unticked.
  for (const auto& [membre, code] : kSeparateurs) (v.*membre).Coche = &(v.*membre) == &k;
}
