#include "ui/searchpage/GalleryModel.h"

#include "ui/encoding/Cp932.h"

GalleryModel::GalleryModel(QObject* parent) : QAbstractListModel(parent) {}

// One reset, whatever changed: the gallery lays its tiles out again at once,
// which a uniform grid does without asking each card anything.
void GalleryModel::rebuild(const CardList& view) {
    beginResetModel();
    view_ = &view;
    shownRows_ = view.count();
    endResetModel();
}

int GalleryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QVariant GalleryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !view_ || index.row() >= view_->count())
        return {};
    const TCard& card = *view_->item(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return fromCp932(card.Name);
    case Qt::AccessibleTextRole: {
        QStringList parts;
        for (const auto* field : {&card.Name, &card.Kind, &card.Season})
            if (!field->empty())
                parts << fromCp932(*field);
        return parts.join(QStringLiteral("、"));
    }
    case PictureRole:
        return fromCp932(card.ImageFile);
    default:
        return {};
    }
}
