# Without -coverage nothing is counted: every coverage command but
# coverage_enabled refuses.
run 20 ns
echo "enabled [coverage_enabled]"
foreach command {{coverage report} {coverage_data} {coverage clear}} {
    catch $command message
    echo "$command: $message"
}
quit -f
