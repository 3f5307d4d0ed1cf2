// A set's opening: the set takes its columns and prepares its reading,
// and says whether it can be written.
#include "platform/db/RecordsetInternals.h"

namespace dao {

Recordset::Recordset(std::shared_ptr<Database> db, std::shared_ptr<const SourcePlan> plan, RecordsetType type,
                     QStringList filters, QString sort)
    : db_(std::move(db)), catalog_(db_->sharedCatalog()), plan_(std::move(plan)), type_(type),
      filters_(std::move(filters)), appliedSort_(std::move(sort))
{
    describe(catalog_->columnsOf(db_->handle(), plan_->sql));
    prepareReading();
    openedAtWrite_ = LayerWriteCount();
    watch(needsWatch());
}

Recordset::~Recordset() = default;

bool Recordset::Updatable() const
{
    return type_ != RecordsetType::Snapshot && !keyColumn_.isEmpty();
}

}
