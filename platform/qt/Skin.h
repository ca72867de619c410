// The skin module: skin data (pictures with their names, and named skin
// elements that describe how a kind of control is drawn from them) and the
// skinned control bases that read their element from it. Qt-free.
//
// Skin files of the original skin pack cannot be read: LoadFromFile answers
// false and leaves the data empty, and every skinned control then draws its
// default ("no skin data") look. Pictures and elements can still be added in
// code (the program's own pictures, tests).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"

// How a skin element's picture is drawn, and what it looks like in each state.
class TbsDataSkinControl : public TObject {
  Q_CLASS(TbsDataSkinControl, TObject)
 public:
  TbsDataSkinControl() = default;
  explicit TbsDataSkinControl(const std::string& idName) : IDName(idName) {}
  std::string IDName;
  Integer PictureIndex = -1;
  Integer MaskPictureIndex = -1;
  Integer ClientPictureIndex = -1;  // the tile for the client area
  // The state rectangles in the picture; an empty one falls back to SkinRect.
  TRect SkinRect, ActiveSkinRect, DownSkinRect, DisabledSkinRect;
  TRect TextRect;  // where the caption goes, in the element's own rectangle
  std::string FontName = "Arial";
  Integer FontHeight = -11;
  TFontStyles FontStyle;
  TColor FontColor = clBlack, ActiveFontColor = clBlack, DownFontColor = clBlack, DisabledFontColor = clGray,
         FocusedFontColor = clBlack, SelectedFontColor = clBlack;
  // 0: fixed size, 1: stretched, 2: tiled, 3: stretched across only.
  Integer ResizeMode = 0;
  // Stretch margins, kept as they are when stretched: LTPoint gives the left
  // and top widths, RBPoint the right and bottom ones (RTPoint and LBPoint
  // are kept for the callers that set them).
  TPoint LTPoint, RTPoint, LBPoint, RBPoint;
  bool StretchEffect = false;
  TColor TransparentColor = clFuchsia;
  Integer TabPictureHeight = 0;
  std::string UpDownName;
  // The picture rectangle of a state (0 normal, 1 hot, 2 down, 3 disabled).
  TRect StateRect(Integer state) const;
};

class TbsSkinData : public TComponent {
  Q_CLASS(TbsSkinData, TComponent)
 public:
  explicit TbsSkinData(TComponent* owner = nullptr);
  ~TbsSkinData() override;
  // True while no skin is loaded (no pictures and no elements).
  bool Empty() const { return pictures_.empty() && elements_.empty(); }
  bool EnableSkinEffects = true;
  bool SkinnableForm = true;
  // The pack's skin files are not readable on this port: false, nothing changes.
  bool LoadFromFile(const std::string& path);
  // Drops the pictures and the elements, then tells the controls (OnChange).
  void ClearAll();

  // The skin pictures and the parallel list of their names.
  Integer PictureCount() const { return Integer(pictures_.size()); }
  TBitmap* Pictures(Integer i) const;
  TStrings* PictureNames() { return &pictureNames_; }
  // Takes the bitmap; answers its index.
  Integer AddPicture(TBitmap* picture, const std::string& name);
  Integer IndexOfPicture(const std::string& name) const;

  // Skin elements by name (case-insensitive): -1 when there is none.
  Integer GetIndex(const std::string& idName) const;
  Integer ElementCount() const { return Integer(elements_.size()); }
  TbsDataSkinControl* Elements(Integer i) const;
  // Takes the element; answers its index.
  Integer AddElement(TbsDataSkinControl* element);

  // After the skin changed: the controls using this data read it again,
  // then OnChange.
  TNotifyEvent OnChange;
  void Changed();

 private:
  friend class TbsSkinLink;
  struct Client {
    TComponentRef Ref;
    TComponent* Control;
    std::function<void()> Changed;
  };
  std::vector<Client> clients_;
  std::vector<std::unique_ptr<TBitmap>> pictures_;
  TStringList pictureNames_;
  std::vector<std::unique_ptr<TbsDataSkinControl>> elements_;
};

// What every skinned control keeps: its data, the name of its element, the
// element's index (FIndex: -1 without skin data or element), its default
// font and whether it takes the element's font.
class TbsSkinLink {
 public:
  // `changed` runs when the data tells its controls that the skin changed.
  TbsSkinLink(TControl* control, std::function<void()> changed) : control_(control), changed_(std::move(changed)) {}
  ~TbsSkinLink();
  TbsSkinLink(const TbsSkinLink&) = delete;
  TbsSkinLink& operator=(const TbsSkinLink&) = delete;
  TbsSkinData* SkinData() const { return static_cast<TbsSkinData*>(data_.Get()); }
  // Keeps the data (the control is told when it is freed: call Forget from
  // its Notification) and finds the element again.
  void SetSkinData(TbsSkinData* data);
  // The data is going away.
  void Forget(TComponent* data);
  const std::string& SkinDataName() const { return name_; }
  void SetSkinDataName(const std::string& name);
  Integer Index() const { return index_; }
  // The element in force, or nullptr (the default look).
  TbsDataSkinControl* Element() const;
  // Finds the element of SkinDataName in the data again; true when the index changed.
  bool Refresh();
  TFont DefaultFont;
  bool UseSkinFont = true;
  // The font to draw with: the element's when UseSkinFont, else DefaultFont.
  void FontInUse(TFont& f) const;

 private:
  TControl* control_;
  std::function<void()> changed_;
  TComponentRef data_;
  std::string name_;
  Integer index_ = -1;
};

// The skinned window control base: paints the element's picture for its
// state, or its default image without one, and re-reads the skin when its
// data or element name changes.
class TbsSkinCustomControl : public TCustomControl {
  Q_CLASS(TbsSkinCustomControl, TCustomControl)
 public:
  explicit TbsSkinCustomControl(TComponent* owner = nullptr);
  TbsSkinData* SkinData() const { return link_.SkinData(); }
  void SetSkinData(TbsSkinData* data);
  const std::string& SkinDataName() const { return link_.SkinDataName(); }
  void SetSkinDataName(const std::string& name);
  // FIndex of the original: the element's index, -1 for the default look.
  Integer FIndex() const { return link_.Index(); }
  TFont* DefaultFont() { return &link_.DefaultFont; }
  bool UseSkinFont() const { return link_.UseSkinFont; }
  void SetUseSkinFont(bool v);
  TbsSkinLink* SkinLink() { return &link_; }
  // The state drawn from the element (0 normal, 1 hot, 2 down, 3 disabled).
  virtual Integer SkinState() const { return enabled_ ? 0 : 3; }

 protected:
  friend class TbsSkinData;
  // The skin changed: the element is read again and the control repainted.
  virtual void ChangeSkinData();
  // Reads what the control needs from its element (after FIndex is found).
  virtual void GetSkinData() {}
  // The two pictures a paint can come from (the size of the control).
  virtual void CreateControlDefaultImage(TBitmap* b);
  virtual void CreateControlSkinImage(TBitmap* b);
  // The window region that follows the skin picture (none by default).
  virtual void SetControlRegion() {}
  void Paint() override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  TbsSkinLink link_{this, [this] { ChangeSkinData(); }};
};

// The skinned graphic control base: the same for windowless controls.
class TbsSkinGraphicControl : public TGraphicControl {
  Q_CLASS(TbsSkinGraphicControl, TGraphicControl)
 public:
  explicit TbsSkinGraphicControl(TComponent* owner = nullptr);
  TbsSkinData* SkinData() const { return link_.SkinData(); }
  void SetSkinData(TbsSkinData* data);
  const std::string& SkinDataName() const { return link_.SkinDataName(); }
  void SetSkinDataName(const std::string& name);
  Integer FIndex() const { return link_.Index(); }
  TFont* DefaultFont() { return &link_.DefaultFont; }
  bool UseSkinFont() const { return link_.UseSkinFont; }
  void SetUseSkinFont(bool v);
  TbsSkinLink* SkinLink() { return &link_; }
  virtual Integer SkinState() const { return enabled_ ? 0 : 3; }

 protected:
  virtual void ChangeSkinData();
  virtual void GetSkinData() {}
  virtual void CreateControlDefaultImage(TBitmap* b) {}
  virtual void CreateControlSkinImage(TBitmap* b);
  void Paint() override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  TbsSkinLink link_{this, [this] { ChangeSkinData(); }};
};

// Draws rectangle `src` of a skin picture into `dest` as the element's
// resize mode says (corners kept by the stretch margins when stretched).
void DrawSkinPicture(TCanvas* c, const TRect& dest, TBitmap* picture, const TRect& src,
                     const TbsDataSkinControl& element);
