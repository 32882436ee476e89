/* A shared object without any of the PLI entry points. */
int none_of_them(void)
{
    return 0;
}
