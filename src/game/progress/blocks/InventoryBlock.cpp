/*
 * Reads and writes the inventory as two lists of records, products first and currencies second.
 * Each list is a count followed by ids, and each id is followed by its own count of name and value
 * pairs. Reading and writing must keep the same order, since nothing in the bytes marks where a
 * list starts.
 */
#include "game/progress/blocks/InventoryBlock.h"

#include "game/progress/blocks/ByteBlock.h"
#include "game/progress/blocks/SavedText.h"

namespace trevant::PnLib::Store {
namespace {

// Vets the fields that are later read as a number or a truth value. A field with another name
// passes with whatever text it has, so unknown fields survive a read and a write.
bool readable(std::string_view name, std::string_view value) {
  if (name == field::Stock || name == field::Quantity) return parseStock(value).has_value();
  return name != field::Equipped || parseTruth(value).has_value();
}

Record readRecord(BlockReader& reader) {
  Record record;
  for (std::size_t left = reader.count(reader.integer()); left > 0 && reader.ok(); --left) {
    const std::string_view name = reader.string();
    const std::string_view value = reader.string();
    if (!readable(name, value)) reader.fail();
    record.set(name, std::string(value));
  }
  return record;
}

OrderedMap<Record> readRecords(BlockReader& reader) {
  OrderedMap<Record> records;
  for (std::size_t left = reader.count(reader.integer()); left > 0 && reader.ok(); --left) {
    const std::string_view id = reader.string();
    // The id is read in a statement of its own because it precedes the record in the bytes. If an
    // id comes twice, the later record replaces the earlier one but keeps its place in the order.
    records.set(id, readRecord(reader));
  }
  return records;
}

void writeRecords(BlockWriter& writer, const OrderedMap<Record>& records) {
  writer.integer(static_cast<std::int32_t>(records.size()));
  for (const auto& [id, record] : records) {
    writer.string(id);
    writer.integer(static_cast<std::int32_t>(record.size()));
    for (const auto& [name, value] : record) {
      writer.string(name);
      writer.string(value);
    }
  }
}

}  // namespace

std::optional<InventoryBlock> InventoryBlock::read(std::string_view bytes) {
  BlockReader reader(bytes);
  InventoryBlock block;
  block.products = readRecords(reader);
  block.currencies = readRecords(reader);
  // The reader remembers a failure anywhere above, so this one check covers both lists and a
  // half-read block never gets out.
  return reader.ok() ? std::optional(std::move(block)) : std::nullopt;
}

std::string InventoryBlock::write() const {
  BlockWriter writer;
  writeRecords(writer, products);
  writeRecords(writer, currencies);
  return writer.bytes();
}

}  // namespace trevant::PnLib::Store
