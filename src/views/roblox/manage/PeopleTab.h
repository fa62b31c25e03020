#pragma once

#include "views/roblox/manage/ManageRows.h"
#include "views/roblox/manage/ManageTab.h"
#include "views/theme/Rows.h"

/// A tab that lists Roblox users.
class PeopleTab : public ManageTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    /// Once a load has answered.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /// Of all who were loaded, shown or not.
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    using ManageTab::ManageTab;

    Rows *rows() { return &m_rows; }
    bool loaded() const { return m_loaded; }
    int count() const { return int(m_people.size()); }

protected:
    using People = QList<RobloxFriends::Request>;

    virtual Task<People> fetch(QString cookie, CancelToken cancel) = 0;
    virtual People shown() const { return m_people; }

    const People &people() const { return m_people; }
    void setPeople(const People &people);
    void drop(qint64 userId);

private:
    Task<> load(CancelToken cancel) override;
    void updateRows() override;

    People m_people;
    bool m_loaded = false;
    RowModel<PersonEntry> m_rows{this};
};
