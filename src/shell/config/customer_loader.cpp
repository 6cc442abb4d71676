/*
 * Reads the customer table into three maps and links the records while doing so: a customer holds
 * its type, and a type holds its kind. The links are looked up once, at reading time, in the map
 * filled just before, so the section order kinds, types, customers must stay. A link that finds
 * nothing stays null and does not fail the read, whereas a repeated key does. The getters answer
 * from the same maps and log a miss.
 */
#include "shell/config/customer_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

namespace {

// Types are filed under their refId text, so a lookup by number has to rebuild that text: 3
// becomes "customerType_3". A type whose refId is spelled otherwise is not found by number.
std::string TypeRefId(int type) { return fmt::format("customerType_{}", type); }

}  // namespace

CustomerLoader::CustomerLoader() : CommonLoader(TableLoader::Table_Customer) {}

void CustomerLoader::ChangeGameRecordData(const Json& data) {
    // Emptied first, because records left from an earlier read would collide with the new ones and
    // be reported as repeated.
    allCustomerKindDataDict.clear();
    allCustomerTypeDataDict.clear();
    allCustomerDataDict.clear();

    ForEachSectionRecord(data, "customerKind", [this](const std::string&, const Json& record) {
        auto kind = std::make_shared<CustomerKindData>();
        kind->refId = MyJsonUtils::readString(record, "refId");
        const int number = ConfigReadUtils::IdNumber(kind->refId, "refId");
        // Checked before the cast below: 256 would otherwise wrap to 0 and pass for another kind.
        if (number < 0 || number > 255) JsonText::ThrowParse("refId", kind->refId, "an id whose number is 0 to 255");
        kind->kind = static_cast<uint8_t>(number);
        kind->name = MyJsonUtils::readString(record, "name");
        kind->description = MyJsonUtils::readString(record, "descrition");
        // The key is the number and not the text, so two refIds that differ but end in the same
        // number count as repeated.
        if (!allCustomerKindDataDict.Add(number, kind)) ConfigReadUtils::ThrowRepeated("refId", kind->refId);
    });

    ForEachSectionRecord(data, "customerType", [this](const std::string&, const Json& record) {
        auto type = std::make_shared<CustomerTypeData>();
        type->refId = MyJsonUtils::readString(record, "refId");
        type->type = ConfigReadUtils::IdNumber(type->refId, "refId");
        type->kind = MyJsonUtils::readByte(record, "kind");
        // Needs the kinds already filed. An unknown kind leaves the pointer null while the number
        // in kind is kept.
        type->customerKindData = allCustomerKindDataDict.Find(type->kind);
        type->clothes = MyJsonUtils::readString(record, "clothes");
        type->gender = MyJsonUtils::readByte(record, "gender");
        type->name = MyJsonUtils::readString(record, "name");
        type->description = MyJsonUtils::readString(record, "descrition");
        type->maxSatisfaction = MyJsonUtils::readInt(record, "maxSatisfaction");
        type->foodMenuRefId = MyJsonUtils::readString(record, "foodMenuRefId");
        // Just the value 1 means rare; 0, 2 or any other number reads as false.
        type->rare = MyJsonUtils::readInt(record, "rare") == 1;
        if (!allCustomerTypeDataDict.Add(type->refId, type)) ConfigReadUtils::ThrowRepeated("refId", type->refId);
    });

    ForEachSectionRecord(data, "customer", [this](const std::string&, const Json& record) {
        auto customer = std::make_shared<CustomerData>();
        customer->refId = MyJsonUtils::readString(record, "refId");
        const int number = ConfigReadUtils::IdNumber(customer->refId, "refId");
        customer->customerTypeRefId = MyJsonUtils::readByte(record, "customerTypeRefId");
        // Goes through the text key of the types' map. A customer naming an absent type is still
        // filed, with a null type; EventsLoader::ReadRule refuses it if a rule's wave uses it.
        customer->customerTypeData = allCustomerTypeDataDict.Find(TypeRefId(customer->customerTypeRefId));
        // The table holds hundredths: 150 becomes 1.5. The float divisor keeps the fraction.
        customer->speed = MyJsonUtils::readFloat(record, "speed") / 100.0f;
        customer->outSpeed = MyJsonUtils::readFloat(record, "outSpeed") / 100.0f;
        customer->waitTime = MyJsonUtils::readInt(record, "waitTime");
        customer->impatientTime = MyJsonUtils::readInt(record, "impatientTime");
        customer->extremeImpatientTime = MyJsonUtils::readInt(record, "extremeImpatientTime");
        customer->animationEvent = MyJsonUtils::readByte(record, "animationEvent");
        if (!allCustomerDataDict.Add(number, customer)) ConfigReadUtils::ThrowRepeated("refId", customer->refId);
    });
}

CustomerDataPtr CustomerLoader::GetCustomerData(int customer) const {
    CustomerDataPtr found = allCustomerDataDict.Find(customer);
    if (!found) engine::Log::Debug("No customer {} in the customer table", customer);
    return found;
}

CustomerTypeDataPtr CustomerLoader::GetCustomerTypeDataDict(int customerTypeRefId) const {
    CustomerTypeDataPtr found = allCustomerTypeDataDict.Find(TypeRefId(customerTypeRefId));
    if (!found) engine::Log::Debug("No customer type {} in the customer table", customerTypeRefId);
    return found;
}

CustomerKindDataPtr CustomerLoader::GetCustomerKindData(uint8_t customerKind) const {
    CustomerKindDataPtr found = allCustomerKindDataDict.Find(customerKind);
    if (!found) engine::Log::Debug("No customer kind {} in the customer table", static_cast<int>(customerKind));
    return found;
}

}  // namespace bistro
