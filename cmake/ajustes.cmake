# A deployment's settings. All but the database password can also be overridden in the registry.
set(VELMORA_PLATAFORMA "https://plataforma.velmora.example" CACHE STRING
    "The exam platform's scheme and host, without a final slash")
set(VELMORA_DOMINIO "velmora.example" CACHE STRING "The domain that a firewall must let through")
set(VELMORA_CORREO "soporte@velmora.example" CACHE STRING "The support e-mail address")
set(VELMORA_DERECHOS "© Velmora Evolución. Todos los derechos reservados." CACHE STRING
    "The rights notice")
set(VELMORA_WEB "www.velmora.example" CACHE STRING "The publisher's web address")
set(VELMORA_CLAVE_EJERCICIO "CORBEL" CACHE STRING "The password that an Excel task asks for")
set(VELMORA_CLAVE_BD "QTRZ2486031K8" CACHE STRING "The password of both databases")

configure_file(core/ajustes_compilados.h.in generado/core/ajustes_compilados.h @ONLY)
