#pragma once

namespace Menagerie {

/// The zoo's areas; also the keys of the Area table.
enum class EAnimalArea { PANDA = 10001, ELEPHANT = 10002, FLAMLNGO = 10003, RED_PANDA = 10004, GIRAFFE = 10005 };

}  // namespace Menagerie
