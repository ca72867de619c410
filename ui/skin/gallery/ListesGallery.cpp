// ui_gallery pages of the skinned lists and strips: a form shaped like the
// main window (an owner-drawn menu bar, the work-group strip with its
// display buttons, a tab strip over a collection, and a skinned list with
// both strips, its sort panel and cursors, the counters and three levels),
// and page controls whose tabs do not fit (with their arrows), the second
// one folded away.
#include <memory>
#include <string>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/QSControleCollectionAffichage.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSMainMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/SkinData.h"

namespace {

// A small display tree in memory.
class TCollectionExemple;
// Feeds the skinned strips from a small tree in memory, then saves a main-window look-alike and a
// form of tab controls. A collection owns its objects, an object may own a child collection, and
// each object points back to its collection without owning it, so activating an object is recorded
// in the collection. The page keeps its collections on the stack and gives the strips their
// addresses, which means that the form must be freed before the page returns. The tab-control page
// uses none of this tree.
class TObjetExemple : public IObjetAffichage {
 public:
  TObjetExemple(std::string cle, std::string libelle, TCollectionExemple* c, TColor couleur)
      : cle_(std::move(cle)), libelle_(std::move(libelle)), collection_(c), couleur_(couleur) {}
  std::string Cle() const override { return cle_; }
  std::string Libelle() const override { return libelle_; }
  // Defined after TCollectionExemple, because turning a pointer to it into its base interface
  // needs the complete class.
  ICollectionAffichage* Enfants() const override;
  ICollectionAffichage* Collection() const override;
  TColor CouleurActive() const override { return couleur_; }
  TGraphic* Image() const override { return image_.get(); }
  bool Activer(bool, Integer) override;
  // Null for an object without children, and Enfants then returns null.
  std::unique_ptr<TCollectionExemple> enfants_;
  // Null until a page assigns a picture; here only the displays inside a tab get one, not the tabs
  // themselves.
  std::unique_ptr<TBitmap> image_;

 private:
  std::string cle_, libelle_;
  // Borrowed pointer. Ajouter passes the collection that owns the object, so it stays valid as
  // long as the object does.
  TCollectionExemple* collection_;
  TColor couleur_;
};

// Plays two roles at once: it is the collection and, when AvecGroupe is set, also its own work
// group, which saves a separate object.
class TCollectionExemple : public ICollectionAffichage, public IGroupeDeTravail {
 public:
  explicit TCollectionExemple(Integer jeu) : jeu_(jeu) {}
  // Objects are held through pointers, so their addresses survive growth of the vector;
  // ActifCourant and the results of Ajouter rely on that.
  std::vector<std::unique_ptr<TObjetExemple>> Objets;
  // Borrowed, and null until an object is made active.
  IObjetAffichage* ActifCourant = nullptr;
  bool AvecGroupe = false;
  Integer Nombre() const override { return Integer(Objets.size()); }
  // Counts from 0 and answers null outside the range: with four objects, 3 is the last valid
  // index, and 4 or -1 gives null.
  IObjetAffichage* Objet(Integer n) const override { return n >= 0 && n < Nombre() ? Objets[size_t(n)].get() : nullptr; }
  IObjetAffichage* Actif() const override { return ActifCourant; }
  void SetActif(IObjetAffichage* o) override { ActifCourant = o; }
  // The cast is needed because the method is const while the interface hands out a non-const
  // pointer.
  IGroupeDeTravail* GroupeDeTravail() const override { return AvecGroupe ? const_cast<TCollectionExemple*>(this) : nullptr; }
  void JeuxCouleurs(TJeuxCouleurs& jeu) const override { jeu = JeuCouleurs(jeu_); }
  // The collection keeps ownership; the returned pointer is for completing the object, for
  // instance with children. Keys are not compared, so duplicates are accepted.
  TObjetExemple* Ajouter(const std::string& cle, const std::string& libelle) {
    Objets.push_back(std::make_unique<TObjetExemple>(cle, libelle, this, JeuCouleurs(jeu_).Couleurs[5]));
    return Objets.back().get();
  }

 private:
  Integer jeu_;
};

ICollectionAffichage* TObjetExemple::Enfants() const { return enfants_.get(); }
ICollectionAffichage* TObjetExemple::Collection() const { return collection_; }
// Ignores both arguments and always reports success. It needs a non-null collection_.
bool TObjetExemple::Activer(bool, Integer) {
  collection_->SetActif(this);
  return true;
}

// A display button's picture strip: five states of a coloured square.
std::unique_ptr<TBitmap> ImageAffichage(TColor couleur) {
  auto b = std::make_unique<TBitmap>();
  // Five cells of 16 pixels, 80 in all, which is also the width filled below.
  b->SetSize(5 * 16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clFuchsia);
  c->FillRect({0, 0, 80, 16});
  for (Integer i = 0; i < 5; ++i) {
    // The second cell is grey and the other four share the given colour. FillRect leaves out the
    // right and bottom edges, so cell 3 is painted from x = 50 to 61, a 12-pixel square with a
    // 2-pixel border of the background.
    c->Brush()->SetColor(i == 1 ? clGray : couleur);
    c->FillRect({i * 16 + 2, 2, i * 16 + 14, 14});
  }
  return b;
}

// Twelve names; the painters index them with n % 12, so a change in length must be made there too.
const char* const kClasses[] = {"6A", "6B", "5A", "5B", "4A", "4B", "3A", "3B", "2nde 1", "2nde 2", "1re S", "Tle S"};

void PageFenetrePrincipale() {
  const Integer jeu = JeuCouleursAzur;
  auto donnees = std::make_unique<TQSbsSkinData>();
  donnees->SetSkinJeuxCouleurs(JeuCouleurs(jeu));
  const TJeuxCouleurs s = JeuCouleurs(jeu);
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 720, 470);
  f->SetColor(s.Couleurs[0]);

  // The form's menu bar, its items drawn by the main menu.
  auto* menu = new TQSMainMenu(f);
  menu->Color = s.Couleurs[5];
  menu->SelectedColor = s.Couleurs[3];
  menu->SelectedBorderColor = s.Couleurs[6];
  for (const char* c : {"Fichier", "Édition", "Emploi du temps", "Ressources", "Imprimer", "Aide"}) {
    TMenuItem* item = NewItem(c, scNone, false, true, nullptr);
    item->Add(NewItem("Ouvrir", scNone, false, true, nullptr));
    menu->Items()->Add(item);
  }
  menu->LierItems();
  f->SetMenu(menu);
  // Set again once the menu is attached, so the controls below have 470 pixels of client height
  // whatever the menu takes.
  f->SetClientHeight(470);

  // The work group's tabs with their displays.
  TCollectionExemple onglets(jeu);
  onglets.AvecGroupe = true;
  const TColor couleurs[] = {0x3060C0, 0x30A050, 0xB06020, 0x8040A0};
  for (const char* c : {"Ressources", "Cours", "Emploi du temps", "Résultats"}) {
    TObjetExemple* o = onglets.Ajouter(c, c);
    o->enfants_ = std::make_unique<TCollectionExemple>(jeu);
    Integer k = 0;
    for (const char* a : {"Liste", "Fiche", "Grille"}) {
      TObjetExemple* e = o->enfants_->Ajouter(a, a);
      // k restarts at 0 for each tab, so "Liste", "Fiche" and "Grille" get the same three colours
      // everywhere. The modulo keeps the index inside the table if displays are added.
      e->image_ = ImageAffichage(couleurs[k++ % 4]);
    }
    // Index 1 makes "Fiche" the active display, assigned directly without going through Activer.
    o->enfants_->ActifCourant = o->enfants_->Objet(1);
  }
  onglets.ActifCourant = onglets.Objet(1);
  // This hook is global; an empty one keeps the page from waiting while it is drawn. It is
  // replaced again at the end of the page.
  PauseBoutonsAffichage = [](Integer) {};
  auto* groupe = new TQSControleOngletsEtAffichages(f);
  groupe->SetParent(f);
  groupe->SetBounds(0, 2, 720, groupe->Height());
  groupe->AffecterOnglets(&onglets);

  // A tab strip over another collection.
  TCollectionExemple categories(jeu);
  for (const char* c : {"Classes", "Groupes", "Enseignants", "Élèves", "Salles"}) categories.Ajouter(c, c);
  categories.ActifCourant = categories.Objet(0);
  auto* bande = new TQSControleCollectionAffichage(f);
  bande->SetParent(f);
  bande->SetColor(s.Couleurs[0]);
  bande->CouleurNonSelectionne = s.Couleurs[2];
  // Placed from the real height of the strip above, with 2 pixels between them, so a change in
  // that height moves this strip and the list under it.
  bande->SetBounds(0, 2 + groupe->Height() + 2, 720, bande->Height());
  bande->AffecterCollection(&categories);

  // The list: both strips, the sort panel with two cursors, counters, three levels.
  auto* l = new TQSSkinListe(f);
  l->SetParent(f);
  l->SetQSSkinData(donnees.get());
  l->SetBounds(8, bande->Top() + bande->Height() + 6, 520, 300);
  TOWKStringList* liste = l->Liste();
  liste->SetFixedCols(0);
  // The column arrives counted from 0 but the name is asked for from 1, hence col + 1. The cast
  // holds because the painter is attached only to columns of this string list.
  auto entete = [](TOWKCustomList* li, Integer col, Integer, TListOWKDrawState, TRect& r) {
    EcrireTexteCellule(li->Canvas(), r, 3, DT_CENTER | DT_VCENTER, static_cast<TOWKStringList*>(li)->NomColonneAffichee(col + 1), 0);
  };
  // Makes the painter for one kind of content: 0 is the class name, 1 the headcount, anything else
  // the hours. The kind is copied into the painter, so it outlives this call.
  auto donnee = [](Integer quoi) {
    return [quoi](TOWKCustomList* li, Integer, Integer row, TListOWKDrawState etat, TRect& r) {
      // Goes from the displayed row to the data row, so the content follows its row if the order
      // changes; subtracting 1 makes n start at 0.
      const Integer n = li->LigneDonnee(row) - 1;
      const Integer niveau = 1 + n % 3;
      // A selected row keeps the list's selection colours (the highlight
      // text is meant for them).
      if (!etat.Contains(gdSelected)) {
        li->Canvas()->Brush()->SetColor(CouleurFondNiveau(li, niveau, -1));
        li->Canvas()->FillRect(r);
      }
      // For n = 1 the cells read "6B", 18 + 7 = 25 and "27 h", at level 2. As 7n modulo 14 is 0 or
      // 7, headcounts alternate between 18 and 25, while hours run from 26 to 30.
      const std::string texte = quoi == 0 ? kClasses[n % 12] : quoi == 1 ? IntToStr(18 + (n * 7) % 14) : IntToStr(26 + n % 5) + " h";
      EcrireTexteCellule(li->Canvas(), r, 3, DT_LEFT | DT_VCENTER, texte, 0);
    };
  };
  liste->AjouterColonne("Classe", 150, entete, nullptr, donnee(0), nullptr);
  liste->AjouterColonne("Effectif", 140, entete, nullptr, donnee(1), nullptr);
  liste->AjouterColonne("Heures", 160, entete, nullptr, donnee(2), nullptr);
  liste->AjouterColonne("Remarque", 200, entete, nullptr, donnee(0), nullptr);
  // Header rows are part of the row count, so they are added to the 24 data rows, which go through
  // the twelve names twice.
  liste->SetRowCount(liste->FixedRows() + 24);
  liste->SelectionnerLigne(2);
  liste->SelectionnerLigne(3);
  l->SetNombreTris(2);
  // Sort columns are given by title, so the text must match a column added above.
  l->SetColonneTri(1, "Classe");
  l->SetColonneTri(2, "Effectif");
  // Agrees with the three levels the painters cycle through by n % 3.
  l->SetNombreNiveaux(3);
  l->SetAvecBoutonSansCumul(true);
  l->SetAvecBoutonCle(true);
  // Plain text, not computed: it must be kept in step with the 24 rows and the two selected lines
  // above.
  l->LibelleExtraction()->SetCaption("24");
  l->LibelleSelection()->SetCaption("2");
  l->Disposer();
  l->AscenseurH()->Actualiser();
  l->AscenseurV()->Actualiser();

  f->Show();
  SaveGalleryForm(f, "skin_fenetre_principale");
  f->Free();
  LibererMinuterieOnglets();
  // Puts a real pause back for whatever runs after this page, since freeing the form does not
  // touch the global hook.
  PauseBoutonsAffichage = [](Integer ms) { Sleep(Cardinal(ms)); };
}

void PagePages() {
  auto donnees = std::make_unique<TQSbsSkinData>();
  donnees->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  // The four controls span 8 to 268, 280 to 510, 520 to 690 and 700 to 900, so a width of 910
  // holds them side by side.
  f->SetBounds(0, 0, 910, 220);
  f->SetColor(JeuCouleurs(JeuCouleursOlive).Couleurs[0]);
  auto* p = new TQSbsSkinPageControl(f);
  p->SetParent(f);
  p->SetBounds(8, 8, 260, 200);
  for (const char* c : {"Général", "Affichage", "Impression", "Réseau", "Sauvegardes"}) {
    auto* s = new TQSbsSkinTabSheet(p);
    s->SetPageControl(p);
    s->SetCaption(c);
  }
  p->SetQSSkinData(donnees.get());
  p->SetActivePageIndex(1);
  // Called once the five tabs, the skin and the active page are in place, since these decide
  // whether the tabs fit in 260 pixels.
  p->VerifierDefilement();
  auto* q = new TQSbsSkinPageControlPopup(f);
  q->SetParent(f);
  q->SetBounds(280, 8, 230, 200);
  for (const char* c : {"Liste", "Détail"}) {
    auto* s = new TQSbsSkinTabSheet(q);
    s->SetPageControl(q);
    s->SetCaption(c);
  }
  q->SetQSSkinData(donnees.get());
  q->SetActivePageIndex(0);
  // Tab controls with their tabs on the left and at the bottom.
  auto* gauche = new TQSbsSkinTabControl(f);
  gauche->SetParent(f);
  gauche->SetBounds(520, 8, 170, 200);
  gauche->SetTabPosition(tpLeft);
  // The tabs are given before the index, which needs an existing entry: index 1 is "Mardi".
  gauche->SetTabs({"Lundi", "Mardi", "Mercredi"});
  gauche->SetQSSkinData(donnees.get());
  gauche->SetTabIndex(1);
  auto* bas = new TQSbsSkinTabControl(f);
  bas->SetParent(f);
  bas->SetBounds(700, 8, 200, 200);
  bas->SetTabPosition(tpBottom);
  bas->SetTabs({"Matin", "Après-midi"});
  bas->SetQSSkinData(donnees.get());
  bas->SetTabIndex(0);
  f->Show();
  SaveGalleryForm(f, "skin_pages_fleches");
  f->Free();
}

// Both page names equal the name of the single picture their function saves.
const TGalleryPage pageFenetre("skin_fenetre_principale", PageFenetrePrincipale);
const TGalleryPage pagePages("skin_pages_fleches", PagePages);

}  // namespace
