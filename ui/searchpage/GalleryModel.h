#pragma once

#include "core/CardList.h"

#include <QAbstractListModel>

// The search page's gallery over the cards on view, one row a card in the
// view's order: the name as the display text, the name, kind and season for
// assistive technology, and the picture's path for the tile's thumbnail.
//
// Like the result list, the model reads the view it was last rebuilt over,
// which must outlive it or the next rebuild; nothing is copied, so a rebuild
// costs nothing per card.
class GalleryModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { PictureRole = Qt::UserRole + 1 }; // the picture's path, empty when none

    explicit GalleryModel(QObject* parent = nullptr);

    void rebuild(const CardList& view);
    void rebuild(CardList&&) = delete; // the model would read a list that is gone

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const CardList* view_ = nullptr;
    int shownRows_ = 0; // the rows last announced to the views
};
