// The multi-list panel: several skinned lists stacked in one panel with the
// same columns, as one block (the course card shows the resources of a
// course as one list per kind of resource). The panel shares its height out
// among the lists by rows (PartageMultiListes.h), keeps one selection
// across them and gathers their events into its own with the list's number.
// Also the limited memo TQSMemo (lines and characters per line,
// LimitesMemo.h). Qt-free.
//
// A list of the panel is a TQSMListe, a skinned list that keeps the rows
// the sharing gives it and the screens' objects itself (the skinned list
// builds its own inner list, so the inner list is a plain named-column list,
// not a TMListe).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/LimitesMemo.h"
#include "ui/skin/QSSkinListe.h"

class TQSMultiListes;

class TQSMListe : public TQSSkinListe {
  Q_CLASS(TQSMListe, TQSSkinListe)
 public:
  explicit TQSMListe(TQSMultiListes* panneau);
  ~TQSMListe() override;
  Integer NombreLignesPartage() const { return nombreLignes_; }
  void SetNombreLignesPartage(Integer n) { nombreLignes_ = n; }
  TObjectList* Objets() const { return objets_.get(); }
  // The data rows (row count less the fixed row).
  Integer NombreLignesDonnees() const;
  // Delete without Ctrl: empties the selection, lays the panel out, focuses the list.
  void EffacerSelection();
  TColor CouleurLigneCreation() const override;
  TColor CouleurTexteSkin() const override;
  // Made visible by the panel's first layout; a list its owner hides
  // afterwards stays hidden through the next layouts.
  bool Disposee = false;

 private:
  TQSMultiListes* panneau_;
  Integer nombreLignes_ = 0;
  std::unique_ptr<TObjectList> objets_;
};

using TMultiListeSurAccederHintEvent = std::function<std::string(
    TObject* sender, Integer noListe, Cardinal colonne, Cardinal ligne, std::string& nomColonne, Integer& largeurSup)>;
using TRowEvent = std::function<void(TObject* sender, Integer index, Integer valeur)>;
using TColSizeEvent = std::function<void(TObject* sender, Integer index, Integer colonne)>;
using TMultilisteNotifyEvent = std::function<void(TObject* sender, Integer index)>;

class TQSMultiListes : public TPanel, public ISkinnable {
  Q_CLASS(TQSMultiListes, TPanel)
 public:
  explicit TQSMultiListes(TComponent* owner = nullptr);
  ~TQSMultiListes() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Integer ListCount() const { return Integer(listes_.size()); }
  // Recreates every list (nothing when unchanged).
  void SetListCount(Integer n);
  Integer ColCount() const { return colCount_; }
  void SetColCount(Integer n);
  Integer DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(Integer w);
  Integer DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(Integer h);
  // Read from list 1 (empty without a list), written to every list.
  TListOptions Options() const;
  void SetOptions(TListOptions o);
  TOWKOptions OWKOptions() const;
  void SetOWKOptions(TOWKOptions o);
  bool PourFicheT() const { return pourFicheT_; }
  void SetPourFicheT(bool v);

  // The i-th list (1-based, creation order); EListError out of range.
  TQSMListe* Liste(Integer i) const;
  // The number of a list, or of the skinned list owning an inner list; 0 when absent.
  Integer IndiceListe(const TObject* liste) const;
  Integer NombreLignes(Integer i) const;
  void SetNombreLignes(Integer i, Integer n);
  Integer AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete = nullptr,
                         TDessinColonne creation = nullptr, TDessinColonne cellule = nullptr,
                         TEditionColonne edition = nullptr);
  void SupprimerColonnes();
  Integer LargeurColonne(Integer colonne) const;
  void SetLargeurColonne(Integer colonne, Integer largeur);
  void SetColonneAffichee(const std::string& nom, bool affichee);
  void ViderSelection();
  void Invalider();
  Integer NombreLignesSelectionnees() const;
  Integer LargeurAscenseur() const { return listes_.empty() ? 0 : 17; }
  static Integer HauteurLignes(TQSSkinListe* liste, Integer n);
  // The lists in sharing order.
  std::vector<Integer> OrdrePartage() const;

  void Disposer();
  void Ordonner();

  TMultiListeSurAccederHintEvent SurListeAccederHint;
  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteSuppression;
  TChaineEvent SurAccederInfoFantome;
  TRowEvent SurNombreLignesChange;
  TColSizeEvent SurRetaillerColonne;
  TMultilisteNotifyEvent SurTopLeftChange;
  void SetSurAccederCouleursFantome(TColorEvent e);

 protected:
  void Resize() override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  friend class TQSMListe;
  void AppliquerSkin(TQSbsSkinData* donnees);
  void SelectionDansListe(TQSMListe* liste);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  Integer colCount_ = 2, defaultColWidth_ = 64, defaultRowHeight_ = 24;
  std::vector<TQSMListe*> listes_;
  std::vector<TQSMListe*> ordre_;
  TColorEvent surCouleursFantome_;
  bool pourFicheT_ = false;
  bool enDisposition_ = false;
};

// A memo limited in lines and in characters per line; what it refuses is
// said in an information box (MessageBox) and leaves the text and the
// selection as they were.
class TQSMemo : public TMemo {
  Q_CLASS(TQSMemo, TMemo)
 public:
  explicit TQSMemo(TComponent* owner = nullptr) : TMemo(owner) {}
  Integer NombreMaxLignes() const { return limites_.NombreMaxLignes; }
  void SetNombreMaxLignes(Integer n) { limites_.NombreMaxLignes = n; }
  Integer NombreMaxCaracteresParLigne() const { return limites_.NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(Integer n) { limites_.NombreMaxCaracteresParLigne = n; }
  bool InterdireEvenementColler = false;
  // The paste (WM_PASTE) of a text.
  void Coller(const std::string& texte);

 protected:
  void Change() override;
  void KeyPress(char& key) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void Dispatch(TMessage& m) override;

 private:
  std::vector<std::string> LignesMemo();
  void Refuser(const TDecisionMemo& d);
  TLimitesMemo limites_;
};
