#include "platform/qt/Skin.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

namespace {

// A skinned control that counts the skin changes it sees.
class TProbe : public TbsSkinCustomControl {
 public:
  using TbsSkinCustomControl::TbsSkinCustomControl;
  int Reads = 0;
  TBitmap* Image(bool skin) {
    auto* b = new TBitmap;
    b->SetSize(width_, height_);
    if (skin)
      CreateControlSkinImage(b);
    else
      CreateControlDefaultImage(b);
    return b;
  }

 protected:
  void GetSkinData() override { ++Reads; }
};

// A 20 x 10 picture: the left half blue, the right half green, with a
// magenta (transparent) pixel at its top-left corner.
TBitmap* Picture() {
  auto* b = new TBitmap;
  b->SetSize(20, 10);
  b->Canvas()->Brush()->SetColor(clBlue);
  b->Canvas()->FillRect({0, 0, 10, 10});
  b->Canvas()->Brush()->SetColor(clLime);
  b->Canvas()->FillRect({10, 0, 20, 10});
  b->Canvas()->SetPixel(0, 0, clFuchsia);
  return b;
}

}  // namespace

TEST(Skin, WithoutASkinFileTheDataStaysEmpty) {
  TbsSkinData data;
  EXPECT_TRUE(data.Empty());
  EXPECT_FALSE(data.LoadFromFile("/nowhere/olive.skn"));
  EXPECT_TRUE(data.Empty());
  EXPECT_EQ(data.GetIndex("button"), -1);
  TProbe c;
  c.SetSkinData(&data);
  c.SetSkinDataName("button");
  EXPECT_EQ(c.FIndex(), -1);  // the default look
  EXPECT_EQ(c.Reads, 0);
}

TEST(Skin, ElementsAreFoundByNameAndFollowTheData) {
  auto* data = new TbsSkinData;
  Integer pic = data->AddPicture(Picture(), "boutons");
  EXPECT_EQ(data->IndexOfPicture("BOUTONS"), pic);
  EXPECT_EQ(data->PictureNames()->Strings(0), "boutons");
  auto* e = new TbsDataSkinControl("button");
  e->PictureIndex = pic;
  e->SkinRect = {0, 0, 10, 10};
  e->DownSkinRect = {10, 0, 20, 10};
  e->FontName = "Tahoma";
  e->FontStyle = {fsBold};
  data->AddElement(e);
  TProbe c;
  c.SetBounds(0, 0, 10, 10);
  c.SetSkinDataName("Button");
  c.SetSkinData(data);
  EXPECT_EQ(c.FIndex(), 0);
  EXPECT_EQ(c.Reads, 1);
  // The font: the element's, or the default one without UseSkinFont.
  TFont f;
  c.SkinLink()->FontInUse(f);
  EXPECT_EQ(f.Name(), "Tahoma");
  c.SetUseSkinFont(false);
  c.SkinLink()->FontInUse(f);
  EXPECT_EQ(f.Name(), "Arial");
  std::unique_ptr<TBitmap> img(c.Image(true));
  EXPECT_EQ(img->Canvas()->Pixel(5, 5), clBlue);
  EXPECT_EQ(img->Canvas()->Pixel(0, 0), c.Color() == clBtnFace ? ColorToRGB(clBtnFace) : ColorToRGB(c.Color()));
  EXPECT_EQ(e->StateRect(2), TRect(10, 0, 20, 10));
  EXPECT_EQ(e->StateRect(1), e->SkinRect);  // no hot rectangle: the normal one
  data->ClearAll();  // the control reads the skin again
  EXPECT_EQ(c.FIndex(), -1);
  data->Free();  // and forgets freed data
  EXPECT_EQ(c.SkinData(), nullptr);
}

TEST(Skin, PicturesDrawnAsTheResizeModeSays) {
  TBitmap* pic = Picture();
  TbsDataSkinControl e;
  e.LTPoint = {3, 3};
  e.RBPoint = {3, 3};
  struct Case {
    Integer mode;
    TPoint probe;
    TColor color;
  } cases[] = {
      {0, {5, 5}, clBlue},  {0, {25, 5}, clWhite},   // as it is, once
      {1, {1, 1}, clBlue},  {1, {39, 18}, clLime},   // stretched: the corners kept
      {1, {10, 10}, clBlue},  {1, {30, 10}, clLime},  // the middle stretched
      {2, {25, 5}, clBlue},  {2, {35, 15}, clLime},  // tiled
      {3, {39, 19}, clLime},
  };
  for (const Case& k : cases) {
    auto b = qttest::WhiteBitmap(40, 20);
    e.ResizeMode = k.mode;
    DrawSkinPicture(b->Canvas(), {0, 0, 40, 20}, pic, {0, 0, 20, 10}, e);
    EXPECT_EQ(b->Canvas()->Pixel(k.probe.X, k.probe.Y), k.color) << k.mode << " " << k.probe.X << "," << k.probe.Y;
    // The transparent colour never shows.
    EXPECT_EQ(qttest::CountColor(*b, clFuchsia), 0) << k.mode;
  }
  delete pic;
}

TEST(Skin, GraphicControlsFollowTheirDataToo) {
  TbsSkinData data;
  TbsSkinGraphicControl g;
  g.SetSkinDataName("bullet");
  g.SetSkinData(&data);
  EXPECT_EQ(g.FIndex(), -1);
  data.AddElement(new TbsDataSkinControl("other"));
  data.AddElement(new TbsDataSkinControl("BULLET"));
  data.Changed();
  EXPECT_EQ(g.FIndex(), 1);
  {
    TbsSkinGraphicControl gone;  // a control freed first leaves the data's list
    gone.SetSkinData(&data);
  }
  data.Changed();
  g.SetSkinData(nullptr);
  EXPECT_EQ(g.FIndex(), -1);
}
