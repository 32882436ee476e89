// The driver listing of a net split behind a driver flagged for it: the
// flagged driver left on the net stands for the one linked to the
// intermediate net, and the listing shows that one's value.
#include <gtest/gtest.h>

#include <string>

#include "kernel/commands/drivers.h"
#include "kernel/core/action_table.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net.h"

namespace {

TEST(DriversSplitNet, SplitDriverIsListedAsTheDriverItStandsFor)
{
    scheduler_reset();
    dispatcher_reset();
    init_scheduler();
    qv_actions(nullptr, 0, nullptr);   // the first call builds the action table
    vl_net_rec port{};
    port.value = port.driven = VL_STRENGTH_STX;
    port.flags = VL_NET_NO_CHAIN;
    // The flagged driver's owner keeps its input trigger after the driver.
    struct owner_rec {
        vl_driver_rec driver;
        trigger_rec *input;
    } delay{};
    delay.driver.net = &port;
    delay.driver.flags = VL_DRIVER_SPLIT_FLAG;
    delay.driver.current = VL_STRENGTH_ST0;
    port.drivers = &delay.driver;
    process_rec gate{};
    gate.name = (char *)"g1";
    vl_net_rec *slot = &port;
    vl_driver_rec *d = vl_create_scalar_driver(&slot, 6, 6, &gate);
    ASSERT_NE(d->net, &port);
    EXPECT_EQ(vl_split_driver_of(&delay.driver), d);
    EXPECT_EQ(vl_split_driver_of(d), nullptr);
    // The new driver already drives 1; the delayed copy still shows 0.
    d->current = VL_STRENGTH_ST1;
    delay.driver.current = VL_STRENGTH_ST0;
    std::string out;
    drivers_list_net(&port, nullptr, 0, out);
    EXPECT_NE(out.find("   St1 : Driver "), std::string::npos) << out;
    EXPECT_EQ(out.find("St0 : Driver"), std::string::npos) << out;
    EXPECT_NE(out.find("g1"), std::string::npos) << out;
    vl_driver_restart_reset();
    EXPECT_EQ(vl_split_driver_of(&delay.driver), nullptr);
}

}  // namespace
