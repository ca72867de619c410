/*
 * Keeps the codes of the running treatments on one process-wide stack and turns codes into text.
 * Pushing and popping share PileTraitements and resize its buffer in steps, while the text
 * functions read the sorted table and leave the stack alone.
 */
#include "data/resources/PileTraitements.h"

#include <algorithm>

#include "data/resources/CodesCommandes_p.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

TypePileTraitements PileTraitements;

namespace {

constexpr Cardinal kPasCapacite = 50;
constexpr Cardinal kMargeReduction = 100;

void Redimensionner(Cardinal capacite) {
  PileTraitements.Capacite = capacite;
  // A new vector rather than resize: shrinking gives the memory back.
  std::vector<Cardinal> tampon(capacite, 0);
  const Cardinal gardes = std::min<Cardinal>(PileTraitements.Nombre, capacite);
  std::copy_n(PileTraitements.Tampon.begin(), gardes, tampon.begin());
  PileTraitements.Tampon.swap(tampon);
}

}  // namespace

Cardinal EmpilerTraitement(CodeCommandeModification code) {
  TypePileTraitements& p = PileTraitements;
  // Testing before the increment keeps the new index inside the buffer: at 50 of 50 the capacity
  // becomes 100 and the code lands at index 50.
  if (p.Nombre >= p.Capacite) Redimensionner(p.Capacite + kPasCapacite);
  ++p.Nombre;
  p.Tampon[p.Nombre - 1] = code;
  return p.Nombre;
}

void DepilerTraitement() {
  TypePileTraitements& p = PileTraitements;
  if (p.Nombre == 0) return;
  --p.Nombre;
  // The margin stops a depth swinging around a multiple of 50 from reallocating each time. With
  // capacity 150, the drop to depth 49 (149 < 150) shrinks it to 100, and from there it can't
  // shrink further.
  if (p.Nombre + kMargeReduction < p.Capacite) Redimensionner(p.Capacite - kPasCapacite);
}

CodeCommandeModification CodeTraitementEnCours() {
  return PileTraitements.Nombre == 0 ? 0 : PileTraitements.Tampon[0];
}

void LibererPileTraitements() {
  PileTraitements.Nombre = 0;
  PileTraitements.Capacite = 0;
  std::vector<Cardinal>().swap(PileTraitements.Tampon);
}

std::span<const TypeEntreeCodeCommande> TableCodesCommandes() {
  return {kTableCodesCommandes, kNombreCodesCommandes};
}

const TypeEntreeCodeCommande* ChercherCodeCommande(CodeCommandeModification code) {
  const auto table = TableCodesCommandes();
  // The search gives the first entry not below the code, so equality must still be checked; it
  // relies on the table staying sorted.
  auto it = std::lower_bound(table.begin(), table.end(), code,
                             [](const TypeEntreeCodeCommande& e, Cardinal c) { return e.Code < c; });
  return it != table.end() && it->Code == code ? &*it : nullptr;
}

void NomCodeTraitement(CodeCommandeModification code, std::string& texte) {
  texte.clear();
  if (const TypeEntreeCodeCommande* e = ChercherCodeCommande(code)) {
    texte = e->EstCle ? TraduireCle(e->Texte) : std::string(e->Texte);
    return;
  }
  texte = Format(TraduireCle("SupTraitementInconnu"), {static_cast<Integer>(code)});
}

std::string TexteCodeTraitement(CodeCommandeModification code) {
  std::string texte;
  NomCodeTraitement(code, texte);
  return texte;
}
