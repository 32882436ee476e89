# The coverage commands' refusals, each leaving the counts as they were.
run 10 ns
foreach command {
    {coverage}
    {coverage clear now}
    {coverage bogus}
    {coverage report -file}
    {coverage report -bogus}
    {coverage report -file no/such/dir/x.txt}
    {coverage reload}
    {coverage reload cov.txt -bogus}
    {coverage reload cov.txt -keep more}
    {coverage reload no/such/file.txt}
    {coverage_data a b}
    {coverage_data no_such_file.vhd}
    {coverage_enabled now}
} {
    set code [catch $command message]
    echo "$command: $code {$message}"
}
set long [string repeat x 129]
echo "long word: [catch {coverage $long} message] {$message}"
echo "still [lindex [coverage_data] 0 2] lines hit"
quit -f
