# Writes SITE/sw.js from SOURCE with @SITE_VERSION@ replaced by a digest of the files
# the worker keeps, so that each different build has a cache of its own.
#   cmake -DSITE=<site folder> -DSOURCE=<sw.js> -P StampWorker.cmake
set(kept index.html style.css app.js manifest.webmanifest help.html mervalo-core.js
  mervalo-core.wasm mervalo.svg mervalo-128.png mervalo-256.png)
set(contents "")
foreach(file IN LISTS kept)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
