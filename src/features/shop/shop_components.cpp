/*
 * Registers the shop screen, its two kinds of row and the exchange confirmation with the given
 * registry.
 */
#include "features/shop/shop_components.h"

#include "features/shop/shop.h"
#include "features/shop/shop_exchange_confirm.h"
#include "features/shop/shop_rows.h"

void RegisterShopComponents(eng::ComponentRegistry& registry) {
  registry.Add<Shop>();
  registry.Add<ShopFeverMegaphone>();
  registry.Add<ShopExchange>();
  registry.Add<ShopExchangeConfirm>();
}
