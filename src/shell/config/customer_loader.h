// The customer table: kinds by number, types by refId and customers by number, each in table
// order. Its sections are read kinds first, so that types find their kind and customers their type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/config/common_loader.h"
#include "shell/config/customer_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class CustomerLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "customer";

    CustomerLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The customer of that number ("customer_" + number), or null (logged).
    CustomerDataPtr GetCustomerData(int customer) const;
    // The type "customerType_" + number, or null (logged).
    CustomerTypeDataPtr GetCustomerTypeDataDict(int customerTypeRefId) const;
    // A new list of every type, in table order.
    std::vector<CustomerTypeDataPtr> GetAllCustomerTypeDataList() const { return allCustomerTypeDataDict.Values(); }
    const RecordTable<std::string, const CustomerTypeData>& GetAllCustomerTypeDataDict() const {
        return allCustomerTypeDataDict;
    }
    // The kind record, or null (logged).
    CustomerKindDataPtr GetCustomerKindData(uint8_t customerKind) const;

    const RecordTable<int, const CustomerKindData>& GetAllCustomerKindDataDict() const { return allCustomerKindDataDict; }
    const RecordTable<int, const CustomerData>& GetAllCustomerDataDict() const { return allCustomerDataDict; }

private:
    RecordTable<int, const CustomerKindData> allCustomerKindDataDict;
    RecordTable<std::string, const CustomerTypeData> allCustomerTypeDataDict;
    RecordTable<int, const CustomerData> allCustomerDataDict;
};

}  // namespace bistro
