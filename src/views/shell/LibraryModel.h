/*
 * Exposes the cards as a list model whose pointer stays the same for the object's life; changes
 * arrive through the list model itself.
 */
#pragma once

#include "views/shell/GameRow.h"
#include "views/shell/ShellServices.h"
#include "views/theme/Rows.h"

/// The cards of the library home.
class LibraryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ShellViews makes it")
    Q_PROPERTY(Rows *cards READ cards CONSTANT)

public:
    LibraryModel(const ShellServices &services, QObject *parent);

    Rows *cards() { return &m_cards; }

private:
    void show(QList<GameRow> rows);
    QVariantList stats(const GameRow &row) const;

    // A copy of the bundle, but its members are references, so the services must outlive this
    // model.
    ShellServices m_services;
    RowModel<GameRow> m_cards;
};
