#include "viewmodel/grid/LignesAffichageReglages.h"

#include <algorithm>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/AffichageHooks.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace {

using TLignes = std::vector<TypeLigneAffichage>;

bool Avant(const TypeVersionBase& v, Integer majeur, Integer mineur, Integer release) {
  const Integer numeros[3] = {majeur, mineur, release};
  return VersionInferieure(v, numeros, 3);
}

// The kinds of grid that have lines, and the line types known.
bool GenreConnu(Byte genre) { return genre == 0 || genre == 1 || genre == 2 || genre == 5; }
bool TypeConnu(Byte type) { return type <= LA_Site; }

TypeLigneAffichage* Ligne(TLignes& lignes, Byte genre, Byte type) {
  for (TypeLigneAffichage& l : lignes)
    if (l.Genre == genre && l.TypeLigne == type) return &l;
  return nullptr;
}

void Ajouter(TLignes& lignes, Byte genre, Byte type, Integer ordre) {
  if (!Ligne(lignes, genre, type)) lignes.push_back({genre, type, true, ordre});
}

// Lines added since the block was written.
void MettreAJour(TLignes& lignes, const TypeVersionBase& v) {
  if (Avant(v, 3, 1, 99)) {
    Ajouter(lignes, 0, LA_Typologie, 6);
    Ajouter(lignes, 1, LA_Typologie, 7);
    Ajouter(lignes, 2, LA_Typologie, 6);
    Ajouter(lignes, 5, LA_Typologie, 6);
  }
  if (Avant(v, 4, 0, 99)) {
    Ajouter(lignes, 0, LA_Site, 7);
    Ajouter(lignes, 1, LA_Site, 8);
    Ajouter(lignes, 2, LA_Site, 7);
    Ajouter(lignes, 5, LA_Site, 7);
    // The classes grid shows its classes first.
    if (!Ligne(lignes, 2, LA_Classes)) {
      for (TypeLigneAffichage& l : lignes)
        if (l.Genre == 2) ++l.Ordre;
      Ajouter(lignes, 2, LA_Classes, 1);
    }
    // So does the groups grid: the lines before its classes line move down.
    if (TypeLigneAffichage* classes = Ligne(lignes, 1, LA_Classes)) {
      const Integer avant = classes->Ordre;
      for (TypeLigneAffichage& l : lignes)
        if (l.Genre == 1 && l.Ordre < avant) ++l.Ordre;
      classes->Ordre = 1;
    }
  }
}

void Remplacer(const TLignes& lignes) {
  CreerTableLignesAffichage();
  for (const TypeLigneAffichage& l : lignes) TableLignesAffichage()->Inserer(l);
}

}  // namespace

void EcrireLignesAffichage(TStream& flux) {
  const TLignes& lignes = LignesAffichage().Lignes();
  Byte tete[8];
  PutLE32(tete, Cardinal(lignes.size()));
  PutLE32(tete + 4, Cardinal(TailleLigneAffichage));
  flux.WriteBuffer(tete, 8);
  for (const TypeLigneAffichage& l : lignes) {
    Byte octets[TailleLigneAffichage];
    EncoderLigneAffichage(l, octets);
    flux.WriteBuffer(octets, TailleLigneAffichage);
  }
}

bool LireLignesAffichage(TStream& flux, const TypeVersionBase& version) {
  Byte tete[4];
  if (flux.Read(tete, 4) != 4) return false;
  const Int64 nombre = GetLE32(tete);
  Int64 taille = TailleLigneAffichage;
  if (!Avant(version, 3, 0, 11)) {
    if (flux.Read(tete, 4) != 4) return false;
    taille = GetLE32(tete);
    if (taille != TailleLigneAffichage) {
      // Settings written while the section was an empty placeholder hold a
      // length of 0 alone: the bytes after it belong to the next section.
      flux.Seek(nombre == 0 ? -4 : 0, TSeekOrigin::soCurrent);
      return false;
    }
  }
  if (nombre * taille > flux.Remaining()) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  const Int64 debut = flux.GetPosition();
  if (nombre == 0) {
    LignesAffichageParDefaut();
    return true;
  }
  TLignes lignes;
  bool lu = true;
  for (Int64 i = 0; i < nombre && lu; ++i) {
    Byte octets[TailleLigneAffichage];
    if (flux.Read(octets, TailleLigneAffichage) != TailleLigneAffichage) {
      lu = false;
      break;
    }
    const TypeLigneAffichage l = DecoderLigneAffichage(octets);
    lu = GenreConnu(l.Genre) && TypeConnu(l.TypeLigne) && !Ligne(lignes, l.Genre, l.TypeLigne);
    if (lu) lignes.push_back(l);
  }
  flux.Seek(debut + nombre * taille, TSeekOrigin::soBeginning);
  if (!lu) return false;
  MettreAJour(lignes, version);
  Remplacer(lignes);
  return true;
}

void InstallerLignesAffichageReglages() {
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.ChoixAffichagePlanning;
  bloc.Ecrire = EcrireLignesAffichage;
  bloc.Lire = LireLignesAffichage;
  bloc.Defauts = LignesAffichageParDefaut;
  // The table comes with the base's tables, with its default lines until
  // the user's settings, read after them, replace them; it goes with them,
  // after the settings were written.
  ServicesAffichage.CreerTableChoixAffichage = LignesAffichageParDefaut;
  ServicesAffichage.LibererTableChoixAffichage = LibererTableLignesAffichage;
}

void DesinstallerLignesAffichageReglages() {
  BlocsReglagesUtilisateur.ChoixAffichagePlanning = {};
  ServicesAffichage.CreerTableChoixAffichage = nullptr;
  ServicesAffichage.LibererTableChoixAffichage = nullptr;
}
