# Included before src/ when the fuzz targets are built: the core they drive is compiled
# with the fuzzer's coverage hooks and with the address and undefined-behaviour checks,
# so a fault anywhere in a reader stops the fuzzer at its cause.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
