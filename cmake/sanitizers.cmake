# AddressSanitizer + UndefinedBehaviorSanitizer (with the float conversion check, which
# GCC leaves out of "undefined") for the whole build when VEXA_SANITIZE is on.
if(VEXA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
endif()
