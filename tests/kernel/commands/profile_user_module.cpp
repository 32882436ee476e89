// A user library for the module-type tests: one function of its own.
extern "C" int profile_user_function(int x)
{
    return x * 3 + 1;
}
