#include "ui/skindata.h"

namespace ui {

StoredSkin::StoredSkin(QObject* parent) : QObject(parent) {}

SkinData::SkinData(QObject* parent) : QObject(parent) {}

ResourceStrData::ResourceStrData(QObject* parent) : QObject(parent) {}

}  // namespace ui
